/*
 * Runs small scenes, written by the fixture before any of them is loaded, through the moves
 * between them: the splash to the menu by time, the loading scene to the level by itself, and kept
 * objects across loads. The tests step frame by frame where the moment of a change matters, then
 * read the active scene's name, the log and the device state. A load asked for with loadScene is
 * given a step before its result is checked.
 */
#include <gtest/gtest.h>

#include "game/flow/DontDestroyOnLoad.h"
#include "game/flow/StayAwake.h"
#include "platform/core/engine/Scene.h"
#include "platform/core/engine/SceneObject.h"
#include "platform/core/time/GameClock.h"
#include "platform/services/device/Device.h"
#include "platform/core/scene/SceneManager.h"
#include "support/TestWorld.h"

using namespace platform;
using testing_support::TestWorld;

namespace {

class SceneFlow : public ::testing::Test {
protected:
    SceneFlow() {
        world.writeScene("Splash", R"({ "objects": [ { "name": "Splash", "components": [ { "type": "SplashScene" } ] } ] })");
        world.writeScene("MainMenu", R"({ "objects": [
            { "name": "Sdk", "components": [ { "type": "DontDestroyOnLoad" } ] },
            { "name": "Other", "components": [ { "type": "DontDestroyOnLoad" } ] },
            { "name": "Awake", "components": [ { "type": "StayAwake" } ] } ] })");
        world.writeScene("LoadingScene", R"({ "objects": [ { "name": "Loader", "components": [ { "type": "LoadingScene" } ] } ] })");
        world.writeScene("GamePlay", R"({ "objects": [ { "name": "Level" } ] })");
    }
    int objectsNamed(const std::string& name) {
        int found = 0;
        // Returning true goes on to the next object, so duplicates are counted too.
        world.forEachObject([&](SceneObject& object) {
            found += object.name() == name;
            return true;
        });
        return found;
    }
    TestWorld world;
};

TEST_F(SceneFlow, SplashMovesOnToTheMainMenuOnceAfterThreeSeconds) {
    world.scenes().loadNow("Splash");
    // The first frame runs at 1/60 s, so the load lands 3 s later, in frame 181.
    world.step(180);
    EXPECT_EQ(world.activeScene().name(), "Splash");
    world.step();
    EXPECT_EQ(world.activeScene().name(), "MainMenu");
    // 181 frames of 1/60 s make 3.0167 s, which the log rounds to 3.017.
    EXPECT_TRUE(world.logged("[3.017] Scene loaded: MainMenu")) << world.logText();
    // Five more seconds would be time enough for a second wait of three, so a repeated load would
    // show in the count.
    world.run(5);
    EXPECT_EQ(world.count("Scene loaded: MainMenu"), 1);
}

// The splash waits in scaled time: at scale 0 ten seconds of frames add nothing to its three.
TEST_F(SceneFlow, SplashStallsWhileTheClockIsFrozen) {
    world.scenes().loadNow("Splash");
    world.clock().setTimeScale(0);
    world.run(10);
    EXPECT_EQ(world.activeScene().name(), "Splash");
}

TEST_F(SceneFlow, KeepAliveObjectsSurviveAndLaterCopiesRemoveThemselves) {
    world.scenes().loadNow("MainMenu");
    // The second, differently named carrier goes too: the flag belongs to the class.
    world.step();
    EXPECT_EQ(objectsNamed("Other"), 0);
    EXPECT_EQ(world.count("Dont destroy : Sdk"), 1);
    EXPECT_EQ(world.count("Dont destroy : Other"), 1);

    world.scenes().loadScene("GamePlay");
    world.step();
    world.scenes().loadScene("MainMenu");
    world.step();
    EXPECT_EQ(objectsNamed("Sdk"), 1);
    EXPECT_EQ(objectsNamed("Awake"), 1);
    EXPECT_EQ(world.count("Dont destroy : Sdk"), 2) << "the new copy logs its name before it goes";
    // The survivor lives in the persistent scene, which loading another scene does not empty; the
    // copy that came with the second menu is the one that went.
    EXPECT_EQ(&world.find("Sdk")->scene(), &world.persistentScene());
    EXPECT_EQ(world.device().sleepTimeout(), Device::NeverSleep);
}

TEST_F(SceneFlow, LoadingStepStartsTheIndicatorAndLoadsTheLevelScene) {
    world.scenes().loadNow("LoadingScene");
    // A scale other than 1, so that the reset by the loading step can be seen.
    world.clock().setTimeScale(0.25f);
    world.step();
    EXPECT_EQ(world.clock().timeScale(), 1.0f);
    EXPECT_EQ(world.device().activityIndicatorStyle(), ActivityIndicatorStyle::Large);
    EXPECT_TRUE(world.device().activityIndicatorRunning());
    EXPECT_EQ(world.activeScene().name(), "GamePlay");
}

}  // namespace
