/*
 * Tests the timing of a loading screen that polls a background load, fills a bar, waits, may fade
 * to black and only then lets the level go live. The helper writes a loading scene for the given
 * target and settings, and its start makes that scene live. Tests then step frame by frame until a
 * condition holds and compare the game times at which that happened. Failed loads, a loader
 * without a bar and a load started by a click have tests of their own.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/flow/LoadingScene2.h"
#include "platform/core/engine/Scene.h"
#include "platform/core/engine/SceneObject.h"
#include "platform/core/scene/SceneManager.h"
#include "platform/core/time/GameClock.h"
#include "platform/frontend/ui/Image.h"
#include "support/TestWorld.h"

using namespace platform;
using testing_support::TestWorld;

namespace {

// The loader uses the bar and the black screen only when its data refers to them. Both images are
// in every loading scene, so leaving out a field tests the missing reference, not a missing
// object.
const std::string Bar = R"(, "load": { "path": "Bar" })";
const std::string Black = R"(, "blackscreen": { "path": "Black" })";

// A loading scene whose loader gets `fields` (JSON members, each with a leading comma) after
// its `level`, and the scenes it may load.
struct Loading {
    // Only writes the scenes. Starting is a separate call, so a test can load or add scenes first.
    explicit Loading(const std::string& level, const std::string& fields) {
        world.writeScene("GamePlay", R"({ "objects": [ { "name": "Level" } ] })");
        world.writeScene("Broken", R"({ "objects": [ { "name": "Level", "components": [ { "type": "NoSuchType" } ] } ] })");
        world.writeScene("LoadingScene", R"({ "objects": [
            { "name": "Bar", "components": [ { "type": "Image", "fillAmount": 0 } ] },
            { "name": "Black", "components": [ { "type": "Image", "color": [0, 0, 0, 0] } ] },
            { "name": "Loader", "components": [ { "type": "LoadingScene2", "level": ")" +
                                                   level + "\"" + fields + " } ] } ] }");
    }
    void start() { EXPECT_TRUE(world.scenes().loadNow("LoadingScene")) << world.logText(); }
    bool inLevel() { return world.activeScene().name() == "GamePlay"; }
    // Works only while the loading scene is live; once the level has replaced it there is no bar
    // to find.
    float fill() { return world.find("Bar")->getComponent<Image>()->fillAmount(); }
    game::LoadingScene2& loader() { return *world.find("Loader")->getComponent<game::LoadingScene2>(); }
    double now() { return world.clock().time(); }
    // Steps until `done` holds, for at most 30 s of game time; the time it then was.
    template <class Done>
    double until(Done done) {
        while (!done() && now() < 30) world.step();
        return now();
    }

    TestWorld world;
};

constexpr double frame = TestWorld::frameTime;

TEST(LoadingScene2, AQuickLoadStillShowsTheBarSixSecondsToFullThenWaitsAndFades) {
    struct Case {
        std::string name, fields;
        // The default wait is 1 s and the fade takes another 1 s, so the first row expects 2 s.
        // Without a black screen only the wait remains, and a wait of 0 lets the level in at once.
        double afterFull;  // from the bar reaching full to the level going live
    };
    const Case cases[] = {
        {"default wait, fade", Bar + Black, 1 + 1},
        {"longer wait, no fade", Bar + R"(, "wait_after_loading": 2.5)", 2.5},
        {"no wait, no fade", Bar + R"(, "wait_after_loading": 0)", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Loading loading("GamePlay", c.fields);
        loading.start();
        // Asks for the level first: if it went live too early, reading the bar would use an object
        // that is gone. The assertion below then reports that case.
        const double full = loading.until([&] { return loading.inLevel() || loading.fill() == 1; });
        ASSERT_FALSE(loading.inLevel()) << loading.world.logText();
        // The load is done within a frame or two, so the second poll (1.5 s) fills the bar.
        EXPECT_NEAR(full, 1.5 + 6, 3 * frame);
        const double live = loading.until([&] { return loading.inLevel(); });
        EXPECT_NEAR(live - full, c.afterFull, 2 * frame);
        EXPECT_TRUE(loading.world.errors().empty()) << loading.world.logText();
    }
}

TEST(LoadingScene2, ALoadFinishedAtTheFirstPollGoesStraightToTheSixSecondFill) {
    Loading loading("GamePlay", Bar + R"(, "wait_after_loading": 0)");
    // Loaded once already, so the checked scene is at hand and the load starts at 0.9.
    ASSERT_TRUE(loading.world.scenes().loadNow("GamePlay"));
    // No frame has run yet, so game time starts from 0 here. The first poll comes one frame later
    // and already finds the load done, which leaves one frame plus the 6 s fill.
    loading.start();
    const double full = loading.until([&] { return loading.fill() == 1; });
    EXPECT_NEAR(full, frame + 6, frame);
    EXPECT_NEAR(loading.until([&] { return loading.inLevel(); }), full, 2 * frame);
}

TEST(LoadingScene2, AFadeHoldsTheLevelBackUntilTheScreenIsBlack) {
    Loading loading("GamePlay", Bar + Black);
    loading.start();
    // Stops in the middle of the fade, when the load has long finished but the level must still be
    // held back.
    loading.until([&] { return loading.world.find("Black")->getComponent<Image>()->color.a > 0.5f; });
    EXPECT_FALSE(loading.inLevel());
    loading.until([&] { return loading.inLevel(); });
    EXPECT_EQ(loading.world.count("Scene loaded: GamePlay"), 1);
}

TEST(LoadingScene2, AFailedLoadStopsThePollingAndSaysSo) {
    // "Broken" exists but holds an unknown component type, while "Nowhere" has no scene at all.
    // Both must end the same way.
    for (const std::string level : {"Broken", "Nowhere"}) {
        SCOPED_TRACE(level);
        Loading loading(level, Bar + Black);
        loading.start();
        // Ten seconds is time for several more polls, so a single message shows that polling ended
        // with the failure.
        loading.world.run(10);
        EXPECT_EQ(loading.world.activeScene().name(), "LoadingScene");
        EXPECT_EQ(loading.world.count("Loading \"" + level + "\" failed; the loading screen stays"), 1)
            << loading.world.logText();
        EXPECT_FALSE(loading.loader().isInvoking("_Loading")) << "no poll is left waiting";
        EXPECT_LT(loading.fill(), 0.9f);
    }
}

TEST(LoadingScene2, WithoutABarTheLevelGoesLiveAsSoonAsItIsLoaded) {
    Loading loading("GamePlay", Black);
    loading.start();
    // The black screen is set here, yet 0.1 s leaves no room for its 1 s fade: without a bar, both
    // wait and fade are skipped.
    EXPECT_LT(loading.until([&] { return loading.inLevel(); }), 0.1);
}

TEST(LoadingScene2, OnClickEmptiesTheBarAndLoadsWithoutHoldingBack) {
    Loading loading("GamePlay", Bar);
    loading.world.writeScene("MainMenu", R"({ "objects": [ { "name": "Menu" } ] })");
    loading.start();
    // The start-up's load is under way and held back; the click's own load is not.
    loading.world.step();
    // A partly filled bar and a stopped clock are set up so that the click has something to reset.
    // The clock also has to run again for the loop below to end.
    loading.world.find("Bar")->getComponent<Image>()->setFillAmount(0.7f);
    loading.world.clock().setTimeScale(0);
    loading.loader().OnClick("MainMenu");
    EXPECT_EQ(loading.world.clock().timeScale(), 1.0f);
    EXPECT_EQ(loading.fill(), 0.0f);
    // Ends on any change of scene, so if the held-back first load won, the next check would name
    // the wrong scene.
    loading.until([&] { return loading.world.activeScene().name() != "LoadingScene"; });
    EXPECT_EQ(loading.world.activeScene().name(), "MainMenu");
    EXPECT_LT(loading.now(), 0.2);
}

}  // namespace
