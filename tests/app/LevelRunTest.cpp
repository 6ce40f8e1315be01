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

// Seeds the progress (level `level` chosen and the highest unlocked), plays
// assets/scripts/level<N>.script on it for at most `seconds`, and checks that the level was
// started and completed without an error line and that the next level is unlocked. Gives the
// log from "level N" on, for the level's own checks.
std::string playLevel(int level, int seconds) {
    testing_support::TempDir dir;
    const std::string prefsFile = dir.file("prefs.sqlite");
    platform::Log quiet;
    {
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
    const std::string log = testing_support::readText(dir.file("game.log"));
    EXPECT_THAT(log, Not(HasSubstr("error"))) << log;
    EXPECT_EQ(platform::PreferenceStore::open(prefsFile, quiet)->getInt("levelUnlock", 0), level + 1);

    const size_t started = log.find("] level " + std::to_string(level) + "\n");
    if (started == std::string::npos) {
        ADD_FAILURE() << "level " << level << " never started:\n" << log;
        return "";
    }
    const std::string played = log.substr(started);
    EXPECT_THAT(played, HasSubstr("] Level Complete\n")) << log;
    return played;
}

TEST(LevelRun, Level2TheWallOf23BricksLaidOnTheirCement) {
    const std::string played = playLevel(2, 70);
    EXPECT_THAT(played, HasSubstr("] 46\n"));
}

TEST(LevelRun, Level3TheDriveToTheBlockYardThenThreeBlocks) {
    const std::string played = playLevel(3, 65);
    const size_t parked = played.find("] Mycar reached Block Yard\n");
    ASSERT_NE(parked, std::string::npos) << played;
    EXPECT_NE(played.find("] Brick Complete\n", parked), std::string::npos) << played;
    EXPECT_LT(played.find("] Block 3 of 3\n", parked), played.find("] Level Complete\n")) << played;
}

}  // namespace
