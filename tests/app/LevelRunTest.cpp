// Each level played to its end by the real executable, headless, from the splash, through the
// player's inputs only (assets/scripts/levelN.script).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/prefs/PreferenceStore.h"
#include "support/GameProcess.h"

namespace {

using testing::HasSubstr;
using testing::Not;

struct LevelPlay {
    std::string log;
    int savedLevelUnlock = 0;
};

// Saved progress that has reached `level`, then its script, run for `seconds` of game time.
LevelPlay playLevel(int level, double seconds) {
    testing_support::TempDir dir;
    platform::Log quiet;
    {
        const auto prefs = platform::PreferenceStore::open(dir.file("prefs.sqlite"), quiet);
        prefs->setInt("levelUnlock", level);
        prefs->setInt("level", level);
        prefs->flush();
    }
    const std::string script = CS_TEST_ASSETS_DIR "/scripts/level" + std::to_string(level) + ".script";
    const auto run = testing_support::runGame(
        dir, {"--headless", "--script", script, "--seconds", std::to_string(seconds), "--set", "ads.backend=scripted",
              "--log", dir.file("game.log"), "--prefs", dir.file("prefs.sqlite")});
    EXPECT_EQ(run.status, 0) << run.err;
    LevelPlay play{testing_support::readText(dir.file("game.log"))};
    play.savedLevelUnlock = platform::PreferenceStore::open(dir.file("prefs.sqlite"), quiet)->getInt("levelUnlock", 0);
    return play;
}

// The lines in this order, each after the one before.
void expectInOrder(const std::string& log, const std::vector<std::string>& lines) {
    size_t at = 0;
    for (const std::string& line : lines) {
        const size_t found = log.find(line, at);
        ASSERT_NE(found, std::string::npos) << "missing, or out of order: " << line << "\n" << log;
        at = found + line.size();
    }
}

// The last level has nothing further to unlock.
[[maybe_unused]] void expectLevelDone(int level, const LevelPlay& play) {
    expectInOrder(play.log, {"] Scene loaded: Splash", "] Scene loaded: MainMenu", "] Scene loaded: LoadingScene",
                             "] Scene loaded: GamePlay", "] level " + std::to_string(level) + "\n",
                             "] Level Complete\n"});
    EXPECT_THAT(play.log, Not(HasSubstr("error"))) << play.log;
    EXPECT_EQ(play.savedLevelUnlock, level < 8 ? level + 1 : 8);
}

// Each level's test: TEST(LevelRun, LevelN...) { expectLevelDone(N, playLevel(N, seconds)); ... }

// Each pane is carried by the hook before it is set; the fourth set completes the level.
TEST(LevelRun, Level7SetsFourGlassPanesWithTheCrane) {
    const LevelPlay play = playLevel(7, 110);
    expectLevelDone(7, play);
    expectInOrder(play.log,
                  {"] level 7\n", "] Pick\n", "] Pick\n", "] Pick\n", "] Pick\n", "] Level Complete\n"});
}

}  // namespace
