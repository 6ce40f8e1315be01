// The game's flow run by the real executable, headless, on the real scenes, through the
// player's clicks and keys.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/core/engine/Log.h"
#include "platform/services/prefs/PreferenceStore.h"
#include "support/GameProcess.h"
#include "support/LogOrder.h"

namespace {

using testing::HasSubstr;
using testing::Not;

// The log and the preferences go to a temporary directory, so the run starts from no earlier
// progress and leaves none behind.
TEST(FlowRun, FromTheSplashThroughTwoLevelsAndBackToTheMainMenu) {
    testing_support::TempDir dir;
    const auto run = testing_support::runGame(
        dir, {"--headless", "--script", CS_TEST_ASSETS_DIR "/scripts/flow.script", "--seconds", "45", "--set",
              "ads.backend=scripted", "--log", dir.file("game.log"), "--prefs", dir.file("prefs.sqlite")});
    // Checked first, so that a failed run shows its error output instead of a confusing log
    // mismatch.
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string log = testing_support::readText(dir.file("game.log"));

    // The closing newline keeps "level 1" from matching a longer number such as "level 10".
    testing_support::expectInOrder(
        log, {"] Scene loaded: Splash", "] Scene loaded: MainMenu", "] 2\n", "] Scene loaded: LoadingScene",
              "] Scene loaded: GamePlay", "] level 1\n", "] Level Complete\n", "] Scene loaded: LoadingScene",
              "] Scene loaded: GamePlay", "] level 2\n", "] Scene loaded: MainMenu", "] 3\n"});
    EXPECT_THAT(log, Not(HasSubstr("error"))) << log;

    platform::Log quiet;
    const auto prefs = platform::PreferenceStore::open(dir.file("prefs.sqlite"), quiet);
    // The fallback of 0 differs from the expected 2, so a value that was never saved fails the
    // check.
    EXPECT_EQ(prefs->getInt("level", 0), 2);
    EXPECT_EQ(prefs->getInt("levelUnlock", 0), 2);
}

}  // namespace
