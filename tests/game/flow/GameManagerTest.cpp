/*
 * Checks the controller of a level scene: completing and losing a level, pausing, the buttons that
 * leave the scene, and the ad calls made along the way. A fixture writes a "GamePlay" scene with
 * the ad layer, eight levels and the panels, and a test starts it by setting the preferences and
 * then loading it. Tests call the controller's handlers directly and read the results from the
 * panels, preferences, log messages and recorded ad calls. Some results arrive after a delay, so
 * the world is run on before they are checked.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ads/mediation/MediationWorld.h"
#include "game/flow/GameManager.h"
#include "game/flow/Preferences.h"
#include "platform/core/engine/Scene.h"
#include "platform/core/engine/SceneObject.h"
#include "platform/core/time/GameClock.h"
#include "platform/services/audio/Audio.h"
#include "platform/services/audio/AudioSource.h"
#include "platform/frontend/ui/Slider.h"
#include "support/HeardSounds.h"

using game::GameManager;
using game::Preferences;
using mediation_testing::MediationWorld;

namespace {

const std::string Banner = "ca-app-pub-0000000000000000/1000000001";

// "GamePlay" with the ad layer, eight levels, the panels and a controller that finds the level
// loader itself. Sequence 0 logs "EMPTY", sequence 1 "TAVRENINTERSTITIAL".
std::string levelObjects() {
    // Returns a fragment that starts with a comma, because it is appended to objects already in
    // the list. For n = 1 it adds an object with id "l1" named "Level1", and the reference to "l1"
    // goes in without a comma in front; later references get one.
    std::string levels;
    std::string refs;
    for (int n = 1; n <= 8; ++n) {
        const std::string id = "l" + std::to_string(n);
        levels += R"(, { "id": ")" + id + R"(", "name": "Level)" + std::to_string(n) + R"(", "active": false })";
        refs += std::string(n > 1 ? ", " : "") + R"({ "ref": ")" + id + R"(" })";
    }
    // The object with id "wait" serves as both the waiting panel and the slider, so showing one
    // shows the other.
    return levels + R"(, { "name": "Loader", "components": [ { "type": "LevelManager", "Levels": [ )" + refs + R"( ] } ] },
        { "name": "Canvas", "children": [
            { "id": "play", "name": "GamePlay" },
            { "id": "complete", "name": "LevelComplete", "active": false, "children": [
                { "id": "next", "name": "Next" }, { "name": "Replay" } ] },
            { "id": "over", "name": "GameOver", "active": false },
            { "id": "pause", "name": "Pause", "active": false },
            { "id": "wait", "name": "PleaseWait", "components": [ { "type": "Slider", "maxValue": 50 } ] } ] },
        { "name": "Controller", "components": [ { "type": "GameManager",
            "pnLevelComplete": { "ref": "complete" }, "pnGamePlay": { "ref": "play" }, "pnGameOver": { "ref": "over" },
            "pnPause": { "ref": "pause" }, "nextButton": { "ref": "next" }, "pnPleaseWait": { "ref": "wait" },
            "slider": { "ref": "wait" } } ] })";
}

class GameManagerTest : public testing::Test {
protected:
    GameManagerTest() {
        world().usePrefs();
        ads.writeSdkScene("GamePlay", R"("admobBanner": true, "adSequences": [
            { "adSequence": ["EMPTY"], "skipFirst": false },
            { "adSequence": ["TAVRENINTERSTITIAL"], "skipFirst": false } ])",
                          levelObjects());
        // Empty scenes are enough as targets, since the tests check just that they become active.
        world().writeScene("LoadingScene", R"({ "objects": [] })");
        world().writeScene("MainMenu", R"({ "objects": [] })");
    }
    testing_support::TestWorld& world() { return ads.world; }
    // The preferences are set before the load so that the controller comes up with them. A second
    // call loads the scene again with a new controller, which lets one test play several levels.
    void startLevel(int level, int unlocked) {
        Preferences::Instance()->Level(level);
        Preferences::Instance()->LevelUnlock(unlocked);
        world().scenes().loadNow("GamePlay");
        world().step();
    }
    // Looked up on each call, because a reload replaces the controller and a kept reference would
    // dangle.
    GameManager& controller() { return *GameManager::instance; }
    bool shown(const std::string& path) { return world().find(path) != nullptr; }
    // Counts messages that are equal as a whole, so "Level Complete" does not count "Level
    // Complete Fun".
    int said(const std::string& message) const {
        const auto all = ads.messages();
        return static_cast<int>(std::count(all.begin(), all.end(), message));
    }
    std::string scene() { return world().activeScene().name(); }

    MediationWorld ads;
};

TEST_F(GameManagerTest, CompletingTheHighestUnlockedLevelUnlocksTheNextReplayingUnlocksNothing) {
    startLevel(2, 2);
    controller().LevelComplete();
    controller().LevelComplete();
    EXPECT_EQ(Preferences::Instance()->LevelUnlock(), 3);
    EXPECT_EQ(said("Level Complete Fun"), 1) << "a repeated report is ignored";
    EXPECT_EQ(said("Level Complete"), 1);
    EXPECT_FALSE(shown("Canvas/GamePlay"));
    EXPECT_TRUE(shown("Canvas/LevelComplete/Next"));

    // Level 1 is below the unlocked 3, so completing it must neither raise the mark nor pull it
    // down to 2.
    startLevel(1, 3);
    controller().LevelComplete();
    EXPECT_EQ(Preferences::Instance()->LevelUnlock(), 3);
    EXPECT_TRUE(world().errors().empty()) << world().logText();
}

// The play music runs from the start; at the end the level-complete sound takes its place.
TEST_F(GameManagerTest, PlayMusicGivesWayToTheLevelCompleteSound) {
    // The recorder has to be in place before the level starts, or the play music would go unheard.
    // The reference is taken before the move and reads the same object afterwards.
    auto recorder = std::make_unique<testing_support::HeardSounds>();
    const testing_support::HeardSounds& heard = *recorder;
    world().system<platform::Audio>().useBackend(std::move(recorder));
    startLevel(1, 1);
    const auto* music = world().find("Controller")->getComponent<platform::AudioSource>();
    ASSERT_TRUE(music);
    EXPECT_TRUE(music->isPlaying() && music->loop && music->music);
    EXPECT_EQ(heard.names, std::vector<std::string>{"playMusic"});
    // Muted just before completion, so a sound played in the music group would be recorded without
    // volume.
    world().system<platform::Audio>().setGroupVolume(platform::SoundGroup::Music, 0);
    controller().LevelComplete();
    world().step();
    EXPECT_FALSE(music->isPlaying());
    EXPECT_EQ(heard.names, (std::vector<std::string>{"playMusic", "levelComplete"}));
    EXPECT_GT(heard.volumes.at("levelComplete"), 0) << "an effect, heard with the music turned down";
}

TEST_F(GameManagerTest, LastLevelUnlocksNothingAndHidesOnlyTheNextButton) {
    // Level 8 is the last in the list, so there is no ninth to unlock or to go on to.
    startLevel(8, 8);
    controller().LevelComplete();
    EXPECT_EQ(Preferences::Instance()->LevelUnlock(), 8);
    EXPECT_FALSE(shown("Canvas/LevelComplete/Next"));
    EXPECT_TRUE(shown("Canvas/LevelComplete/Replay"));
}

TEST_F(GameManagerTest, GameOverAfterLevelCompleteOnlyLogs) {
    startLevel(3, 5);
    controller().LevelComplete();
    controller().GameOver();
    // Long enough for a delayed game-over panel or ad to appear if the late call had started one.
    world().run(3);
    EXPECT_EQ(said("Game Over Fun"), 1);
    // The flag is set even though the panel stays hidden.
    EXPECT_TRUE(controller().isOver);
    EXPECT_FALSE(shown("Canvas/GameOver"));
    EXPECT_TRUE(shown("Canvas/LevelComplete"));
}

TEST_F(GameManagerTest, LevelCompleteAfterGameOverOnlyLogsAndGameOverAsksForNoAd) {
    startLevel(3, 3);
    // Taken after the start, so the ad calls of loading the level do not count against the game
    // over.
    const auto adCalls = ads.scripted.mobileAds.calls().size();
    controller().GameOver();
    controller().LevelComplete();
    world().run(3);
    // The first message is logged on each call, the second just when the completion is accepted,
    // which is how an ignored call shows.
    EXPECT_EQ(said("Level Complete Fun"), 1);
    EXPECT_EQ(said("Level Complete"), 0);
    EXPECT_EQ(Preferences::Instance()->LevelUnlock(), 3);
    EXPECT_TRUE(shown("Canvas/GameOver"));
    EXPECT_FALSE(shown("Canvas/GamePlay"));
    EXPECT_FALSE(shown("Canvas/LevelComplete"));
    EXPECT_EQ(ads.scripted.mobileAds.calls().size(), adCalls);
    EXPECT_EQ(said("TAVRENINTERSTITIAL"), 0);
}

TEST_F(GameManagerTest, AdMomentsReachTheAdLayer) {
    startLevel(4, 4);
    EXPECT_EQ(said("EMPTY"), 1) << "sequence 0 when the controller is made";
    EXPECT_EQ(ads.calls("hide banner " + Banner), 1) << "on the first frame";

    controller().btn_pause();
    EXPECT_EQ(world().clock().timeScale(), 0.0f);
    EXPECT_TRUE(shown("Canvas/Pause"));
    EXPECT_FALSE(shown("Canvas/GamePlay"));
    EXPECT_EQ(ads.calls("show banner " + Banner), 1);
    // Pausing plays sequence 1, so this message counts the ads asked for from here on.
    EXPECT_EQ(said("TAVRENINTERSTITIAL"), 1);

    controller().btn_resume();
    EXPECT_EQ(world().clock().timeScale(), 1.0f);
    EXPECT_TRUE(shown("Canvas/GamePlay"));
    EXPECT_FALSE(shown("Canvas/Pause"));
    EXPECT_EQ(ads.calls("hide banner " + Banner), 2);

    controller().LevelComplete();
    // The two runs add up to 2.05 s and bracket a delay of two seconds: nothing at 1.95, then the
    // banner, the ad and the paused audio.
    world().run(1.95);
    EXPECT_EQ(said("TAVRENINTERSTITIAL"), 1) << "the world runs on behind the panel first";
    EXPECT_FALSE(world().system<platform::Audio>().paused());
    world().run(0.1);
    EXPECT_EQ(ads.calls("show banner " + Banner), 2);
    EXPECT_EQ(said("TAVRENINTERSTITIAL"), 2);
    EXPECT_TRUE(world().system<platform::Audio>().paused());

    controller().btn_Next();
    EXPECT_EQ(ads.calls("hide banner " + Banner), 3);
    EXPECT_TRUE(world().errors().empty()) << world().logText();
}

TEST_F(GameManagerTest, NextAndReplayLoadTheLoadingScene) {
    // Next moves from 3 to 4 but stays at 8, where no further level exists, and replay keeps the
    // level as it is.
    const struct {
        const char* handler;
        int level;
        int levelAfter;
    } cases[] = {{"btn_Next", 3, 4}, {"btn_Next", 8, 8}, {"btn_Replay", 3, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.handler) + " at level " + std::to_string(c.level));
        // The case before ended in "LoadingScene", so the level has to be loaded again.
        startLevel(c.level, 8);
        if (std::string(c.handler) == "btn_Next") controller().btn_Next();
        else controller().btn_Replay();
        EXPECT_TRUE(shown("Canvas/PleaseWait"));
        EXPECT_EQ(Preferences::Instance()->Level(), c.levelAfter);
        // The handler asks for the scene and the switch happens in the following frame, so the
        // panel is checked before this step.
        world().step();
        EXPECT_EQ(scene(), "LoadingScene");
    }
}

TEST_F(GameManagerTest, MainMenuFromPauseRunsTheFiftyStepDisplayFirst) {
    startLevel(2, 2);
    controller().btn_pause();
    world().step(10);
    // Called while paused, so it must set the clock going again for the waiting display to move.
    controller().btn_MainMenu();
    EXPECT_EQ(world().clock().timeScale(), 1.0f);
    EXPECT_TRUE(shown("Canvas/PleaseWait"));
    // At 7.3 s the slider stands at 49 of 50 and the level is still loaded. A tenth of a second
    // later the last step has passed and the menu is there.
    world().run(7.3);
    EXPECT_EQ(scene(), "GamePlay");
    EXPECT_EQ(world().find("Canvas/PleaseWait")->getComponent<platform::Slider>()->value(), 49.0f);
    world().run(0.1);
    EXPECT_EQ(scene(), "MainMenu");
    // One load in the log shows that the end of the display asks for the menu a single time.
    EXPECT_EQ(world().count("Scene loaded: MainMenu"), 1);
}

TEST_F(GameManagerTest, StoreButtonsOpenTheAdLayersLinks) {
    std::vector<std::string> opened;
    // Records the links in a local list, and is set before the handlers that open them are called.
    world().device().setUrlOpener([&](const std::string& url) { opened.push_back(url); });
    startLevel(1, 1);
    controller().btn_rate_Now();
    controller().btn_More_Fun();
    // An ASSERT, because the next lines index both entries.
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0], ads.sdk().RateUsURL());
    EXPECT_EQ(opened[1], ads.sdk().MoreFunURL());
}

}  // namespace
