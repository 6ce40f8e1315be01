// The native-ad screen run by the real executable, headless, on the desktop ad simulator.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "support/GameProcess.h"

namespace {

using testing::HasSubstr;
using testing::Not;

// Each panel registers one ad of one kind, so the two counts are added and have to make three. The
// Image lines checked further down show that both kinds were among them.
TEST(NativeAdsRun, EveryPanelFillsFromTheSimulatorAndBackLeadsToTheAdTestScreen) {
    testing_support::TempDir dir;
    // Log, preferences and analytics go to the temporary directory, so runs share no state. A fill
    // rate of 1 lets the panels count on getting an ad.
    const auto run = testing_support::runGame(
        dir, {"--headless", "--scene", "NativeAds", "--script", CS_TEST_ASSETS_DIR "/scripts/native.script",
              "--seconds", "5", "--log", dir.file("game.log"), "--prefs", dir.file("prefs.sqlite"), "--set",
              "ads.fillRate=1", "--set", "analytics.file=" + dir.file("analytics.jsonl")});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string log = testing_support::readText(dir.file("game.log"));
    const auto count = [&](const std::string& text) {
        int found = 0;
        // Moves on one character after each hit and stops when find() returns npos.
        for (auto at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) ++found;
        return found;
    };
    // The ad layer's panel and the two self-requesting UI panels.
    EXPECT_EQ(count("] Registered appinstall") + count("] Registered content ad"), 3) << log;
    EXPECT_THAT(log, HasSubstr("] AppInstall Image [0] Width: 4 Height: 4  = getImage Width: "));
    EXPECT_THAT(log, HasSubstr("] ContentAd Image [0] Width: 4 Height: 4  = getImage Width: "));
    EXPECT_THAT(log, HasSubstr("] temlate id : 10085730"));
    EXPECT_THAT(log, HasSubstr("] template 2 displayed"));
    EXPECT_THAT(log, HasSubstr("] Clicking on native MainImage"));
    EXPECT_THAT(log, HasSubstr("] Scene loaded: AdTest"));
    // Covers the whole log, so an error line from any part of the game fails the run.
    EXPECT_THAT(log, Not(HasSubstr("error"))) << log;
}

}  // namespace
