// The mission and cut-scene probe scenes and their input scripts, run headless by the real
// executable.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "support/GameProcess.h"
#include "support/LogOrder.h"

namespace {

using testing::HasSubstr;
using testing::Not;
using testing_support::expectInOrder;
using testing_support::TempDir;

// Runs the executable in a process of its own and hands back the whole log. Log and preferences go
// into the directory given, so a test with a fresh directory starts without stored preferences. A
// bad exit status is an EXPECT, not an ASSERT, so the log still comes back and the caller's checks
// can show how far the run got.
std::string play(const TempDir& dir, const char* scene, const char* script) {
    const std::string log = dir.file("run.log");
    const auto run = testing_support::runGame(
        dir, {"--headless", "--scene", scene, "--script", std::string(CS_TEST_ASSETS_DIR "/scripts/") + script,
              "--seconds", "40", "--log", log, "--prefs", dir.file("prefs.sqlite"), "--set", "feeds.embeddedServer=false"});
    EXPECT_EQ(run.status, 0) << run.err;
    return testing_support::readText(log);
}

// The heights in the "pose <name>: ..." lines of that name.
std::vector<float> heightsOf(const std::string& log, const std::string& name) {
    std::vector<float> heights;
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);) {
        // Both ends of the name are anchored, so Con1 does not pick up a line for Con10. A line
        // ending in "pose Con1: 0.00 0.00 0.00 at 4.00 -2.50 7.00" is cut just after " at ", which
        // leaves x = 4 and y = -2.5.
        const auto start = line.find("] pose " + name + ": ");
        if (start == std::string::npos) continue;
        std::istringstream values(line.substr(line.find(" at ", start) + 4));
        float x = 0, y = 0;
        values >> x >> y;
        heights.push_back(y);
    }
    return heights;
}

TEST(MissionsRun, TheTruckTakesTheMissionSwitchesPhaseShowsTheFloorSpraysTheConesAndCompletes) {
    TempDir dir;
    const std::string log = play(dir, "MissionProbe", "missions.script");
    // The newline closes the short messages, so "] 1" cannot be found inside "] 10", nor "] Level
    // Complete" inside the "Fun" line.
    expectInOrder(log, {"] Scene loaded: MissionProbe", "] level 1\n", "] 1\n", "] 2\n", "] 3\n",
                        "] yes it is here\n", "] Level Complete Fun\n", "] Level Complete\n"});
    for (const char* con : {"Con1", "Con2", "Con3"}) {
        const auto heights = heightsOf(log, con);
        // Stops the test here when the pose line is absent, since heights[0] below would read past
        // the end of an empty vector.
        ASSERT_EQ(heights.size(), 1u) << log;
        EXPECT_LT(heights[0], -1) << con << " was sprayed down and fell away";
    }
    EXPECT_THAT(log, Not(HasSubstr("error"))) << log;
}

TEST(MissionsRun, TheTruckStartsTheCutSceneThePlayerSkipsItAndParksAtTheOffice) {
    TempDir dir;
    const std::string log = play(dir, "CutSceneProbe", "cutscene.script");
    expectInOrder(log, {"] Mycar reached OfficeGate", "] Mycar reached ParkMarker",
                        "] pose Truck2: -0.00 90.00 0.00 at -3.00 1.05 33.00", "] pose Bed: 320.00 0.00 0.00"});
    EXPECT_THAT(log, Not(HasSubstr("error"))) << log;
}

}  // namespace
