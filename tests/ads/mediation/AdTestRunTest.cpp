// The ad test screen run by the real executable, headless, on the desktop ad simulator.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "support/GameProcess.h"

namespace {

using testing::HasSubstr;
using testing::Not;

// The first line at or after `from` that holds `text`; fails the test when there is none.
size_t lineWith(const std::vector<std::string>& lines, size_t from, const std::string& text) {
    for (size_t i = from; i < lines.size(); ++i)
        if (lines[i].find(text) != std::string::npos) return i;
    ADD_FAILURE() << "no line with '" << text << "' after line " << from;
    return lines.size();
}

TEST(AdTestRun, TheScriptedClicksShowEachKindOfAd) {
    testing_support::TempDir dir;
    // Every load fills.
    const auto run = testing_support::runGame(
        dir, {"--headless", "--scene", "AdTest", "--script", CS_TEST_ASSETS_DIR "/scripts/adtest.script", "--seconds",
              "17", "--log", dir.file("game.log"), "--prefs", dir.file("prefs.sqlite"), "--set", "ads.fillRate=1",
              "--set", "analytics.file=" + dir.file("analytics.jsonl")});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string log = testing_support::readText(dir.file("game.log"));
    std::vector<std::string> lines;
    std::istringstream in(log);
    for (std::string line; std::getline(in, line);) lines.push_back(line);

    size_t at = lineWith(lines, 0, "] Requesting NativeAdvanced Id Across Unit ID : ");
    at = lineWith(lines, at, "] Gender set : Male Birth year: ");
    at = lineWith(lines, at, "] Sdk Interstitial Loaded");
    // The first click of sequence 1 shows nothing.
    at = lineWith(lines, at, "[1.533] rewarded video");
    at = lineWith(lines, at, "] ADMOBREWARDEDVIDEO");
    at = lineWith(lines, at, "] HandleRewardBasedVideoOpened event received");
    at = lineWith(lines, at, "[6.533] HandleRewardBasedVideoRewarded event received for 10 coins");
    at = lineWith(lines, at, "] TAVRENINTERSTITIAL");
    at = lineWith(lines, at, "] Level Up");
    at = lineWith(lines, at, "] ADMOBINTERSTITIAL");
    at = lineWith(lines, at, "] Interstial is showing sdk");
    // Replaced by its reload at 15.5 s while up, it still reports the press on its close control.
    at = lineWith(lines, at, "[16.0");
    at = lineWith(lines, at, "] Interstial is closed sdk");
    at = lineWith(lines, at, "] Interstitial is Closed");
    EXPECT_THAT(log, Not(HasSubstr("error"))) << log;
    EXPECT_THAT(log, Not(HasSubstr("no ads available"))) << "the promotion had its picture";

    const std::string analytics = testing_support::readText(dir.file("analytics.jsonl"));
    for (const char* event : {"\"Main Menu\"", "\"gender\",\"value\":\"male\"", "\"birthYear\"", "\"Level : 1\"",
                              "\"Level : 3\""})
        EXPECT_THAT(analytics, HasSubstr(event));
    EXPECT_THAT(log, HasSubstr("] analytics: {\"type\":\"event\",\"name\":\"Level : 1\""))
        << "the log shows the analytics records as they are written";
}

}  // namespace
