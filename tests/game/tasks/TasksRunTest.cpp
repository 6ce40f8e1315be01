// The building jobs' probe scenes played by their input scripts (mouse drags and clicks), headless,
// by the real executable.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "support/GameProcess.h"

namespace {

using testing::HasSubstr;
using testing::Not;
using testing_support::TempDir;

struct Line {
    double time;
    std::string message;
};

// Runs `scene` with assets/scripts/<script>.script; the log's lines as time and message.
std::vector<Line> play(const std::string& scene, const std::string& script) {
    TempDir dir;
    const std::string log = dir.file("run.log");
    const auto run = testing_support::runGame(
        dir, {"--headless", "--scene", scene, "--script", CS_TEST_ASSETS_DIR "/scripts/" + script + ".script", "--seconds",
              "80", "--log", log, "--prefs", dir.file("prefs.sqlite")});
    EXPECT_EQ(run.status, 0) << run.err;
    const std::string text = testing_support::readText(log);
    EXPECT_THAT(text, Not(HasSubstr("error:")));
    std::vector<Line> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        const auto close = line.find("] ");
        if (line.empty() || line[0] != '[' || close == std::string::npos) continue;
        lines.push_back({std::stod(line.substr(1, close - 1)), line.substr(close + 2)});
    }
    return lines;
}

std::vector<std::string> messages(const std::vector<Line>& lines) {
    std::vector<std::string> result;
    for (const Line& line : lines) result.push_back(line.message);
    return result;
}

// The job's own lines, in order: cement, then the count after each brick.
TEST(TasksRun, TheBrickWallIsLaidByDragsAndCompletesTwoSecondsAfterThe46thItem) {
    const auto lines = play("BrickProbe", "brick");
    std::vector<std::string> expected;
    for (int brick = 1; brick <= 23; ++brick) {
        expected.push_back("cement here");
        expected.push_back(std::to_string(2 * brick));
    }
    expected.push_back("Level Complete Fun");
    std::vector<std::string> job;
    double lastCount = 0, completed = 0;
    for (const Line& line : lines) {
        if (line.message == "cement here" || line.message == "Level Complete Fun" ||
            line.message.find_first_not_of("0123456789") == std::string::npos)
            job.push_back(line.message);
        if (line.message == "46") lastCount = line.time;
        if (line.message == "Level Complete Fun") completed = line.time;
    }
    EXPECT_EQ(job, expected);
    EXPECT_NEAR(completed - lastCount, 2, 0.05);
}

TEST(TasksRun, TheBlockMachineTakesThreePairsByDrags) {
    const auto lines = messages(play("BlockProbe", "block"));
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Working"), 6);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Brick Complete"), 1);
    EXPECT_THAT(lines, testing::Contains("level 3"));
    EXPECT_THAT(lines, Not(testing::Contains("Level Complete Fun"))) << "the machine's job leaves completion to others";
}

// Five presses that count, 9 s apart (5 s of pouring, 3 s of driving), and one on the locked
// button at 2 s: the level completes 2 s after the fifth fill, which ends at 36.5 + 5 s.
TEST(TasksRun, TheConcreteIsPouredByFivePressesOfThePourButton) {
    const auto lines = play("PourProbe", "pour");
    int completions = 0;
    for (const Line& line : lines) {
        if (line.message != "Level Complete Fun") continue;
        ++completions;
        EXPECT_NEAR(line.time, 43.5, 0.1);
    }
    EXPECT_EQ(completions, 1);
}

}  // namespace
