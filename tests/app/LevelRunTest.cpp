// Each level played to its end by the real executable, headless, from the splash, through the
// player's inputs only (assets/scripts/levelN.script).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/engine/Log.h"
#include "platform/services/prefs/PreferenceStore.h"
#include "support/GameProcess.h"
#include "support/LogOrder.h"

namespace {

using testing::HasSubstr;
using testing::Not;
using testing_support::expectInOrder;

struct LevelPlay {
    std::string log;
    int savedLevelUnlock = 0;
};

// `script` run for `seconds` of game time on saved progress that has reached `level` (0: a
// fresh install).
LevelPlay play(const std::string& script, int level, double seconds) {
    testing_support::TempDir dir;
    platform::Log quiet;
    if (level > 0) {
        const auto prefs = platform::PreferenceStore::open(dir.file("prefs.sqlite"), quiet);
        prefs->setInt("levelUnlock", level);
        prefs->setInt("level", level);
        prefs->flush();
    }
    const auto run = testing_support::runGame(
        dir, {"--headless", "--script", script, "--seconds", std::to_string(seconds), "--set", "ads.backend=scripted",
              "--log", dir.file("game.log"), "--prefs", dir.file("prefs.sqlite")});
    EXPECT_EQ(run.status, 0) << run.err;
    LevelPlay result{testing_support::readText(dir.file("game.log"))};
    result.savedLevelUnlock = platform::PreferenceStore::open(dir.file("prefs.sqlite"), quiet)->getInt("levelUnlock", 0);
    return result;
}

// The game's levels are the entries of its level list.
int levelCount() {
    std::ifstream list(CS_TEST_ASSETS_DIR "/scenes/levels/levels.json");
    return static_cast<int>(nlohmann::json::parse(list).at("entries").size());
}

LevelPlay playLevel(int level, double seconds) {
    return play(CS_TEST_ASSETS_DIR "/scripts/level" + std::to_string(level) + ".script", level, seconds);
}

// Reached from the splash; the saved unlock moves on (the last level has nothing further).
void expectLevelDone(int level, const LevelPlay& play) {
    expectInOrder(play.log, {"] Scene loaded: Splash", "] Scene loaded: MainMenu", "] Scene loaded: LoadingScene",
                             "] Scene loaded: GamePlay", "] level " + std::to_string(level) + "\n",
                             "] Level Complete\n"});
    EXPECT_THAT(play.log, Not(HasSubstr("error"))) << play.log;
    EXPECT_EQ(play.savedLevelUnlock, level < levelCount() ? level + 1 : levelCount());
}

TEST(LevelRun, Level1CutSceneDriveAndCraneSetTheBaseAndFourRods) {
    const LevelPlay play = playLevel(1, 140);
    expectLevelDone(1, play);
    expectInOrder(play.log, {"] Mycar reached Gate\n", "] Mycar reached Office\n", "] Pick\n", "] Pick\n", "] Pick\n",
                             "] Pick\n", "] Pick\n", "] Level Complete\n"});
}

TEST(LevelRun, Level2TheWallOf23BricksLaidOnTheirCement) {
    const LevelPlay play = playLevel(2, 70);
    expectLevelDone(2, play);
    expectInOrder(play.log, {"] level 2\n", "] cement here\n", "] 46\n", "] Level Complete\n"});
}

TEST(LevelRun, Level3TheDriveToTheBlockYardThenThreeBlocks) {
    const LevelPlay play = playLevel(3, 65);
    expectLevelDone(3, play);
    expectInOrder(play.log, {"] level 3\n", "] Mycar reached Block Yard\n", "] Working\n", "] Block 1 of 3\n",
                             "] Brick Complete\n", "] Block 3 of 3\n", "] Level Complete\n"});
}

TEST(LevelRun, Level4PoursTheBaseAndFourPillars) { expectLevelDone(4, playLevel(4, 62)); }

TEST(LevelRun, Level5TheExcavatorKnocksTheBuildingDown) {
    const LevelPlay play = playLevel(5, 40);
    expectLevelDone(5, play);
    // The goal is the 160th detach request; the level completes 2 s after it.
    expectInOrder(play.log, {"] level 5\n", "] 160\n", "] Level Complete\n"});
}

// The 801st floor tile completes the level, not the 800th.
TEST(LevelRun, Level6LaysTheFloorTo801Tiles) {
    const LevelPlay play = playLevel(6, 70);
    expectLevelDone(6, play);
    expectInOrder(play.log, {"] level 6\n", "] 800\n", "] 801\n", "] Level Complete\n"});
}

// Each pane is carried by the hook before it is set; the fourth set completes the level.
TEST(LevelRun, Level7SetsFourGlassPanesWithTheCrane) {
    const LevelPlay play = playLevel(7, 112);
    expectLevelDone(7, play);
    expectInOrder(play.log,
                  {"] level 7\n", "] Pick\n", "] Pick\n", "] Pick\n", "] Pick\n", "] Level Complete\n"});
}

TEST(LevelRun, Level8EightDeliveriesThenTheCreditsAndBackToTheMainMenu) {
    const LevelPlay play = playLevel(8, 100);
    expectLevelDone(8, play);
    // The credits' final screen leads back to the main menu.
    expectInOrder(play.log, {"] level 8\n", "] 1\n", "] 2\n", "] 3\n", "] 4\n", "] 5\n", "] 6\n", "] 7\n", "] 8\n",
                             "] Level Complete\n", "] Scene loaded: MainMenu\n"});
}

// A fresh install through every level, each reached by the last one's Next, to the credits and
// back to the main menu (tools/campaign-script writes the script from the level scripts).
TEST(LevelRun, TheCampaignFromAFreshInstallToTheCredits) {
    const LevelPlay campaign = play(CS_TEST_ASSETS_DIR "/scripts/campaign.script", 0, 600);
    std::vector<std::string> road{"] Scene loaded: Splash", "] Scene loaded: MainMenu"};
    for (int level = 1; level <= levelCount(); ++level)
        road.insert(road.end(), {"] Scene loaded: GamePlay", "] level " + std::to_string(level) + "\n", "] Level Complete\n"});
    road.push_back("] Scene loaded: MainMenu");
    expectInOrder(campaign.log, road);
    EXPECT_THAT(campaign.log, Not(HasSubstr("error"))) << campaign.log;
    EXPECT_EQ(campaign.savedLevelUnlock, levelCount());
}

}  // namespace
