// A level's reward and the way to it on the shipped scenes, tapped as a player would.
#include <gtest/gtest.h>

#include <string>

#include "game/flow/GameManager.h"
#include "game/flow/LevelScore.h"
#include "platform/core/engine/Scene.h"
#include "platform/core/engine/SceneObject.h"
#include "platform/core/scene/SceneManager.h"
#include "platform/core/time/GameClock.h"
#include "platform/frontend/ui/Text.h"
#include "platform/frontend/visual/Material.h"
#include "platform/services/animation/AnimationClips.h"
#include "platform/services/prefs/PreferenceStore.h"
#include "support/TestWorld.h"

namespace {

using testing_support::TestWorld;

// U+2605 is a filled star and U+2606, used below, an outlined one; the number of filled ones among
// the three is the rating.
const std::string ThreeStars = "\u2605\u2605\u2605";

class RewardScenes : public testing::Test {
protected:
    RewardScenes() {
        world.usePrefs();
        platform::loadAnimationClips(world.assets(), CS_TEST_ASSETS_DIR "/animations.json");
        platform::Material::loadLibrary(CS_TEST_ASSETS_DIR "/materials.json", world.assets());
        world.scenes().useBuild(CS_TEST_ASSETS_DIR "/scenes");
    }
    // A failed ASSERT leaves only this helper, not the test that called it, so later failures may
    // merely follow from the first. The step gives the new scene one frame before the test reads
    // it.
    void load(const char* scene) {
        ASSERT_TRUE(world.scenes().loadNow(scene)) << world.logText();
        world.step();
    }
    void tap(const std::string& path) { ASSERT_TRUE(world.tap(path)) << path; }
    // An object that find does not yield, such as one switched off, reads as "(hidden)". One that
    // is found must carry a Text, as the component is used directly.
    std::string text(const std::string& path) {
        platform::SceneObject* object = world.find(path);
        return object ? object->getComponent<platform::Text>()->text : "(hidden)";
    }
    std::string scene() { return world.activeScene().name(); }

    TestWorld world;
};

TEST_F(RewardScenes, LevelSelectionShowsTheBestStarsAndSaysHowToOpenALockedLevel) {
    // Levels 1 to 3 are open and level 3 has no saved stars, so the list shows a full rating, a
    // partial one, an open level without a result and a locked one.
    world.prefs().setInt("levelUnlock", 3);
    world.prefs().setInt("level", 2);
    world.prefs().setInt("bestStars1", 3);
    world.prefs().setInt("bestStars2", 1);
    load("MainMenu");
    tap("Canvas/MainMenu/btn_Play");

    EXPECT_EQ(text("Canvas/LevelSelection/Level1/stars"), ThreeStars);
    EXPECT_EQ(text("Canvas/LevelSelection/Level2/stars"), "\u2605\u2606\u2606");
    EXPECT_EQ(text("Canvas/LevelSelection/Level3/stars"), "\u2606\u2606\u2606") << "open, not finished yet";
    EXPECT_EQ(text("Canvas/LevelSelection/Level4/stars"), "(hidden)") << "a locked level shows its lock";
    EXPECT_TRUE(world.find("Canvas/LevelSelection/Level4/lock"));

    // The message counts from the highest open level, 3: level 4 needs just level 3, while level 6
    // needs 3, 4 and 5 and so gets the plural wording.
    const struct {
        const char* button;
        const char* message;
    } taps[] = {{"Level4", "Finish level 3 to open level 4"}, {"Level6", "Finish levels 3 to 5 to open level 6"}};
    for (const auto& t : taps) {
        tap(std::string("Canvas/LevelSelection/") + t.button);
        EXPECT_EQ(text("Canvas/LevelSelection/LockedMessage"), t.message);
    }
    EXPECT_EQ(scene(), "MainMenu");
    EXPECT_EQ(world.prefs().getInt("level", 0), 2) << "a locked level is not chosen";
    world.run(3.1);
    EXPECT_EQ(text("Canvas/LevelSelection/LockedMessage"), "");

    tap("Canvas/LevelSelection/Level3");
    EXPECT_EQ(world.prefs().getInt("level", 0), 3) << "an open level still starts";
    EXPECT_TRUE(world.errors().empty()) << world.logText();
}

TEST_F(RewardScenes, RestartInThePausePanelReplaysTheLevelFromTheStart) {
    // The chosen level, 2, differs from the highest open one, 4, so a restart that took the wrong
    // key would show.
    world.prefs().setInt("level", 2);
    world.prefs().setInt("levelUnlock", 4);
    load("GamePlay");
    tap("Canvas/Briefing/btnCloseBriefing");
    world.run(2);
    tap("Canvas/GamePlayPanel/btn_pause");
    ASSERT_TRUE(world.find("Canvas/PausePanel"));
    EXPECT_EQ(world.clock().timeScale(), 0.0f);

    tap("Canvas/PausePanel/btn_Restart");
    EXPECT_EQ(scene(), "LoadingScene");
    EXPECT_EQ(world.prefs().getInt("level", 0), 2) << "the same level";
    // Stepping frame by frame stops at the first frame in which the level scene is active, with
    // 600 frames as the limit. The level's clock has then hardly run, which the check against 0.1
    // s below needs.
    for (int frame = 0; frame < 600 && scene() != "GamePlay"; ++frame) world.step();
    ASSERT_EQ(scene(), "GamePlay");
    world.step();
    EXPECT_EQ(world.clock().timeScale(), 1.0f);
    EXPECT_TRUE(world.find("Levels/Level2"));
    EXPECT_LT(game::LevelScore::instance->seconds(), 0.1) << "the clock of the level starts again";
}

TEST_F(RewardScenes, TheLevelCompletePanelShowsTheStarsAndTheBestTime) {
    world.prefs().setInt("level", 5);
    world.prefs().setInt("levelUnlock", 5);
    // An earlier best that a run of 20 seconds beats, so that the NewBest mark has a reason to
    // appear.
    world.prefs().setInt("bestTime5", 50000);
    load("GamePlay");
    world.run(20);
    game::GameManager::instance->LevelComplete();
    world.step(2);

    EXPECT_EQ(text("Canvas/LevelCompletePanel/Stars"), ThreeStars);
    // The first 11 characters end at the tenths, so a time a few hundredths above 20 s still
    // passes.
    EXPECT_EQ(text("Canvas/LevelCompletePanel/Time").substr(0, 11), "Time 0:20.0");
    EXPECT_TRUE(world.find("Canvas/LevelCompletePanel/NewBest"));
    EXPECT_EQ(world.prefs().getInt("bestStars5", 0), 3);
}

}  // namespace
