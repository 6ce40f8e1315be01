// Each campaign level played by the real executable, headless, from the splash on saved
// progress where it is the highest unlocked, through the player's inputs only.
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

// Seeds the progress (level `level` chosen and the highest unlocked), plays
// assets/scripts/level<N>.script on it and reads back the log and the saved unlock.
LevelRun playLevel(int level, int seconds) {
    testing_support::TempDir dir;
    const std::string prefsFile = dir.file("prefs.sqlite");
    {
        platform::Log quiet;
        const auto prefs = platform::PreferenceStore::open(prefsFile, quiet);
        prefs->setInt("levelUnlock", level);
        prefs->setInt("level", level);
        prefs->flush();
    }
    const std::string script = CS_TEST_ASSETS_DIR "/scripts/level" + std::to_string(level) + ".script";
    const auto run = testing_support::runGame(
        dir, {"--headless", "--script", script, "--seconds", std::to_string(seconds), "--set", "ads.backend=scripted",
              "--log", dir.file("game.log"), "--prefs", prefsFile});
    EXPECT_EQ(run.status, 0) << run.err;
    LevelRun result{testing_support::readText(dir.file("game.log"))};
    platform::Log quiet;
    result.levelUnlock = platform::PreferenceStore::open(prefsFile, quiet)->getInt("levelUnlock", 0);
    return result;
}

void expectFinished(const LevelRun& run, int level) {
    const size_t started = run.log.find("] level " + std::to_string(level) + "\n");
    ASSERT_NE(started, std::string::npos) << run.log;
    EXPECT_NE(run.log.find("] Level Complete\n", started), std::string::npos) << run.log;
    EXPECT_THAT(run.log, Not(HasSubstr("error"))) << run.log;
    EXPECT_EQ(run.levelUnlock, level + 1);
}

TEST(LevelRun, Level2TheWallOf23BricksLaidOnTheirCement) {
    const LevelRun run = playLevel(2, 70);
    expectFinished(run, 2);
    EXPECT_THAT(run.log, HasSubstr("] 46\n"));
}

TEST(LevelRun, Level3TheDriveToTheBlockYardThenThreeBlocks) {
    const LevelRun run = playLevel(3, 65);
    expectFinished(run, 3);
    const size_t parked = run.log.find("] Mycar reached Block Yard\n");
    ASSERT_NE(parked, std::string::npos) << run.log;
    EXPECT_NE(run.log.find("] Brick Complete\n", parked), std::string::npos) << run.log;
    EXPECT_LT(run.log.find("] Block 3 of 3\n", parked), run.log.find("] Level Complete\n")) << run.log;
}

}  // namespace
