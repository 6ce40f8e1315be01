// The promotion scene run by the real executable, headless, on the shipped feeds.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "support/TestWorld.h"

namespace {

using testing::HasSubstr;
using testing::Not;

std::string readText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(PromoRun, TheScriptedShowPutsTheFedGameAboveTheGame) {
    testing_support::TempDir dir;
    const std::string command = std::string(CS_GAME_EXECUTABLE) + " --headless --scene PromoTest --script " +
                                CS_TEST_ASSETS_DIR "/scripts/promo.script --seconds 2.5 --log " + dir.file("game.log") +
                                " --prefs " + dir.file("prefs.sqlite") + " >" + dir.file("out.txt") + " 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << readText(dir.file("out.txt"));
    const std::string log = readText(dir.file("game.log"));

    EXPECT_THAT(log, HasSubstr("[0.000] promo panel: hidden, title '', picture none"));
    EXPECT_THAT(log, HasSubstr("[0.500] promo panel: shown, title 'Quarry Truck Hauler: load the rock, mind the "
                               "ramp!', picture 512x512, sorting order 22"))
        << "the first game of the feed, above the game canvas at 20";
    EXPECT_THAT(log, HasSubstr("[1.500] promo panel: hidden, title 'Harbor Forklift Rush"));
    EXPECT_THAT(log, HasSubstr("[2.000] promo panel: shown, title 'Harbor Forklift Rush"));
    EXPECT_THAT(log, Not(HasSubstr("error"))) << log;
    EXPECT_THAT(log, Not(HasSubstr("no ads available"))) << log;
}

}  // namespace
