// Runs the real executable headless on the real scene data.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/engine/Log.h"
#include "platform/services/prefs/PreferenceStore.h"
#include "support/GameProcess.h"

namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing_support::GameRun;
using testing_support::readText;
using testing_support::TempDir;

// getline drops the newline, and a final newline adds no empty entry: "a\nb\n" gives "a" and "b".
// Empty text gives an empty list, so check before calling front() or back() on it.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The game time of a log line: "[3.017] Scene loaded: MainMenu" gives 3.017.
double timeOf(const std::string& line) { return std::stod(line.substr(1)); }

// Keeps whole lines in their order, so that a result can still be given to timeOf().
std::vector<std::string> matching(const std::vector<std::string>& lines, const std::string& text) {
    std::vector<std::string> found;
    for (const auto& line : lines)
        if (line.find(text) != std::string::npos) found.push_back(line);
    return found;
}

TEST(EndToEnd, SplashHandsOverToTheMainMenuOnceAfterThreeSeconds) {
    TempDir dir;
    // Four seconds leave one second after the handover at three, long enough for a second,
    // unwanted load of the menu to show.
    GameRun run = runGame(dir, {"--headless", "--seconds", "4", "--log", dir.file("game.log"), "--prefs",
                            dir.file("prefs.sqlite")});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto log = linesOf(readText(dir.file("game.log")));
    // front() and back() below are undefined on an empty list, so an empty log must end the test
    // here.
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front(), "[0.000] Scene loaded: Splash");
    const auto menus = matching(log, "Scene loaded: MainMenu");
    ASSERT_EQ(menus.size(), 1u) << run.out;
    // Log stamps are game time, not wall time, so the bound holds however fast the headless run
    // goes.
    EXPECT_GE(timeOf(menus[0]), 3.0);
    EXPECT_LE(timeOf(log.back()), 4.0);
    EXPECT_THAT(matching(log, "] error: "), IsEmpty());
    // The log always goes to standard output as well.
    EXPECT_EQ(linesOf(run.out), log);
}

TEST(EndToEnd, ScriptCallsAreCheckedAtRunTimeAndQuitEndsTheRun) {
    TempDir dir;
    dir.write("run.txt",
              "2 call Nowhere Thing Method   # after the quit: never runs\n"
              "0.5 call Nowhere Thing Method\n"
              "1 quit\n");
    // --seconds only bounds the run should quit fail.
    GameRun run = runGame(dir, {"--headless", "--seconds", "3", "--script", dir.file("run.txt"), "--prefs",
                                dir.file("prefs.sqlite")});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto errors = matching(linesOf(run.out), "] error: ");
    // Exactly one error: had the event at 2 s run as well, there would be two.
    ASSERT_EQ(errors.size(), 1u) << run.out;
    EXPECT_EQ(errors[0], "[0.500] error: " + dir.file("run.txt") + ":2: call: no active object 'Nowhere'");
    // Nothing is logged after the quit at 1 s, although --seconds would have allowed 3.
    EXPECT_LE(timeOf(linesOf(run.out).back()), 1.0);
}

TEST(EndToEnd, SceneFlagPicksTheFirstScene) {
    TempDir dir;
    // One frame is far too short for the splash to hand over, which takes three seconds, so
    // MainMenu can only have been loaded as the first scene.
    GameRun run = runGame(dir, {"--headless", "--frames", "1", "--scene", "MainMenu", "--prefs", dir.file("p.sqlite")});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_THAT(run.out, HasSubstr("Scene loaded: MainMenu"));
    EXPECT_THAT(run.out, Not(HasSubstr("Scene loaded: Splash")));
}

TEST(EndToEnd, ExitStatuses) {
    TempDir dir;
    GameRun version = runGame(dir, {"--version"});
    EXPECT_EQ(version.status, 0);
    // The whole output is compared, so any extra line before or after the version fails.
    EXPECT_EQ(version.out, std::string("construction-site ") + CS_VERSION + "\n");

    GameRun badFlag = runGame(dir, {"--headless", "--frames", "1", "--fly"});
    EXPECT_EQ(badFlag.status, 2);
    EXPECT_THAT(badFlag.err, HasSubstr("--fly"));

    GameRun badScene =
        runGame(dir, {"--headless", "--frames", "1", "--scene", "Moon", "--prefs", dir.file("p.sqlite")});
    EXPECT_EQ(badScene.status, 2);
    // The expected text stops after the second scene name, so scenes added later in the list do
    // not break the test.
    EXPECT_THAT(badScene.err, HasSubstr("unknown scene 'Moon' (scenes: Splash, MainMenu"));

    // None of the directories in this path exist, so the log file cannot be opened; that counts as
    // a usage error with status 2, not as a run without a log.
    GameRun badLog = runGame(dir, {"--headless", "--frames", "1", "--log", dir.file("no/such/dir/game.log"), "--prefs",
                                   dir.file("p.sqlite")});
    EXPECT_EQ(badLog.status, 2);
    EXPECT_THAT(badLog.err, HasSubstr(dir.file("no/such/dir/game.log")));
}

// Both runs must use the one store at prefs.path: the first creates it, the second keeps
// what was saved in it.
TEST(EndToEnd, RunsShareTheStoreAtPrefsPath) {
    TempDir dir;
    // The test does not create saves/ itself, so the store can exist after the first run only if
    // the run made the directory too.
    const std::string store = dir.file("saves/prefs.sqlite");
    const std::vector<std::string> args{"--headless", "--frames", "30", "--set", "prefs.path=" + store};
    GameRun first = runGame(dir, args);
    ASSERT_EQ(first.status, 0) << first.err;
    ASSERT_TRUE(std::filesystem::exists(store));
    {
        // The inner scope closes the store before the second run opens the same file. The log is
        // declared first so that it outlives the store that was opened with it.
        platform::Log log;
        auto prefs = platform::PreferenceStore::open(store, log);
        prefs->setInt("endToEnd.saved", 41);
    }
    GameRun second = runGame(dir, args);
    ASSERT_EQ(second.status, 0) << second.err;
    EXPECT_THAT(matching(linesOf(second.out), "] error: "), IsEmpty());
    platform::Log log;
    // The fallback 0 differs from the saved 41, so a store that the second run had created afresh
    // would show up here.
    EXPECT_EQ(platform::PreferenceStore::open(store, log)->getInt("endToEnd.saved", 0), 41);
}

}  // namespace
