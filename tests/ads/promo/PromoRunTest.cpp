// The promotion scene run by the real executable, headless, on the shipped feeds.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <future>
#include <string>

#include "support/GameProcess.h"

namespace {

using testing::HasSubstr;
using testing::Not;

// The log of a headless run of the promotion script.
std::string runPromo(const testing_support::TempDir& dir) {
    const auto run = testing_support::runGame(
        dir, {"--headless", "--scene", "PromoTest", "--script", CS_TEST_ASSETS_DIR "/scripts/promo.script", "--seconds",
              "2.5", "--log", dir.file("game.log"), "--prefs", dir.file("prefs.sqlite")});
    EXPECT_EQ(run.status, 0) << run.err;
    return testing_support::readText(dir.file("game.log"));
}

TEST(PromoRun, TheScriptedShowPutsTheFedGameAboveTheGame) {
    testing_support::TempDir dir;
    const std::string log = runPromo(dir);

    EXPECT_THAT(log, HasSubstr("[0.000] promo panel: hidden, title '', picture none"));
    EXPECT_THAT(log, HasSubstr("[0.500] promo panel: shown, title 'Quarry Truck Hauler: load the rock, mind the "
                               "ramp!', picture 512x512, sorting order 22"))
        << "the first game of the feed, above the game canvas at 20";
    EXPECT_THAT(log, HasSubstr("[1.500] promo panel: hidden, title 'Harbor Forklift Rush"));
    EXPECT_THAT(log, HasSubstr("[2.000] promo panel: shown, title 'Harbor Forklift Rush"));
    EXPECT_THAT(log, Not(HasSubstr("error"))) << log;
    EXPECT_THAT(log, Not(HasSubstr("no ads available"))) << log;
}

// Copies started together each serve their own feeds; none finds its feed port taken.
TEST(PromoRun, CopiesRunAtOnceEachWithItsFeeds) {
    testing_support::TempDir first, second;
    auto firstLog = std::async(std::launch::async, [&] { return runPromo(first); });
    const std::string secondLog = runPromo(second);
    for (const std::string& log : {firstLog.get(), secondLog}) {
        EXPECT_THAT(log, HasSubstr("picture 512x512")) << log;
        EXPECT_THAT(log, Not(HasSubstr("error"))) << log;
    }
}

}  // namespace
