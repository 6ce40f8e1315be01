// The promotion scene run by the real executable, headless, on the shipped feeds.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "support/GameProcess.h"

namespace {

using testing::HasSubstr;
using testing::Not;

// The time stamps are game time, so the expected lines can name exact moments; the run of 2.5 s
// ends after the last of them, at 2.000.
TEST(PromoRun, TheScriptedShowPutsTheFedGameAboveTheGame) {
    testing_support::TempDir dir;
    const auto run = testing_support::runGame(
        dir, {"--headless", "--scene", "PromoTest", "--script", CS_TEST_ASSETS_DIR "/scripts/promo.script", "--seconds",
              "2.5", "--log", dir.file("game.log"), "--prefs", dir.file("prefs.sqlite")});
    // Checked before the log is read, so a failed start reports its standard error.
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string log = testing_support::readText(dir.file("game.log"));

    EXPECT_THAT(log, HasSubstr("[0.000] promo panel: hidden, title '', picture none"));
    EXPECT_THAT(log, HasSubstr("[0.500] promo panel: shown, title 'Quarry Truck Hauler: load the rock, mind the "
                               "ramp!', picture 512x512, sorting order 22"))
        << "the first game of the feed, above the game canvas at 20";
    // The hidden panel already carries the next game's title, half a second before it is shown
    // again.
    EXPECT_THAT(log, HasSubstr("[1.500] promo panel: hidden, title 'Harbor Forklift Rush"));
    EXPECT_THAT(log, HasSubstr("[2.000] promo panel: shown, title 'Harbor Forklift Rush"));
    // Searches the whole log, so an error from outside the promotion fails the test too.
    EXPECT_THAT(log, Not(HasSubstr("error"))) << log;
    EXPECT_THAT(log, Not(HasSubstr("no ads available"))) << log;
}

}  // namespace
