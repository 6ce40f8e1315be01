// Each campaign level played by the real executable, headless, from the splash through the
// menus to "Level Complete", by its script of player inputs on the real scenes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Log.h"
#include "platform/prefs/PreferenceStore.h"
#include "support/GameProcess.h"

namespace {

using testing::HasSubstr;
using testing::Not;

struct LevelRun {
    std::string log;
    int levelUnlock = 0;
};

// Saved progress with `level` unlocked and chosen, then `levelN.script` on it; checks what every
// level must show and gives back the log and the saved unlock for the level's own checks.
LevelRun playLevel(int level, double seconds) {
    testing_support::TempDir dir;
    const std::string prefsPath = dir.file("prefs.sqlite");
    platform::Log quiet;
    {
        const auto prefs = platform::PreferenceStore::open(prefsPath, quiet);
        prefs->setInt("levelUnlock", level);
        prefs->setInt("level", level);
        prefs->flush();
    }
    const std::string script = CS_TEST_ASSETS_DIR "/scripts/level" + std::to_string(level) + ".script";
    const auto run = testing_support::runGame(
        dir, {"--headless", "--script", script, "--seconds", std::to_string(seconds), "--set", "ads.backend=scripted",
              "--log", dir.file("game.log"), "--prefs", prefsPath});
    EXPECT_EQ(run.status, 0) << run.err;

    LevelRun result;
    result.log = testing_support::readText(dir.file("game.log"));
    const std::string steps[] = {"] Scene loaded: GamePlay\n", "] level " + std::to_string(level) + "\n",
                                 "] Level Complete\n"};
    size_t at = 0;
    for (const std::string& step : steps) {
        const size_t found = result.log.find(step, at);
        EXPECT_NE(found, std::string::npos) << "missing, or out of order: " << step << "\n" << result.log;
        if (found == std::string::npos) break;
        at = found + step.size();
    }
    EXPECT_THAT(result.log, Not(HasSubstr("error"))) << result.log;
    result.levelUnlock = platform::PreferenceStore::open(prefsPath, quiet)->getInt("levelUnlock", 0);
    return result;
}

TEST(LevelRun, Level5TheExcavatorKnocksTheBuildingDownAndUnlocksLevel6) {
    const LevelRun run = playLevel(5, 60);
    // The goal is the 160th detach request; the level completes 2 s after it.
    const size_t goal = run.log.find("] 160\n");
    ASSERT_NE(goal, std::string::npos) << run.log;
    EXPECT_LT(goal, run.log.find("] Level Complete\n"));
    EXPECT_EQ(run.levelUnlock, 6);
}

TEST(LevelRun, Level8EightDeliveriesThenTheCreditsEndTheCampaign) {
    const LevelRun run = playLevel(8, 100);
    size_t at = run.log.find("] level 8\n");
    for (int count = 1; count <= 8; ++count) {
        const std::string line = "] " + std::to_string(count) + "\n";
        const size_t found = run.log.find(line, at);
        ASSERT_NE(found, std::string::npos) << "delivery " << count << " missing, or out of order\n" << run.log;
        at = found + line.size();
    }
    const size_t complete = run.log.find("] Level Complete\n");
    EXPECT_LT(at, complete);
    // The credits' final screen leads back to the main menu.
    EXPECT_NE(run.log.find("] Scene loaded: MainMenu\n", complete), std::string::npos) << run.log;
    // The last level has nothing further to unlock.
    EXPECT_EQ(run.levelUnlock, 8);
}

}  // namespace
