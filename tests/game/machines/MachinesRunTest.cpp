// The machines yard scene and its input script, run headless by the real executable.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/engine/SceneObject.h"
#include "platform/services/input/Input.h"
#include "platform/core/scene/SceneManager.h"
#include "platform/frontend/ui/RectTransform.h"
#include "support/GameProcess.h"
#include "support/ShippedScenes.h"

namespace {

using testing::HasSubstr;
using testing::Not;
using testing_support::TempDir;

// Two samples of one object are compared by subtracting these fields, so both keep the log's order
// of angles first and place second.
struct Pose {
    glm::vec3 angles{0};
    glm::vec3 place{0};
};

// Every "pose <name>: ax ay az at px py pz" line, by name, in log order.
std::map<std::string, std::vector<Pose>> posesIn(const std::string& log) {
    std::map<std::string, std::vector<Pose>> poses;
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);) {
        // Seven is the length of "] pose ". With the bracket at index 4, the name starts at 11;
        // for "Boom" the colon is at 15, and 15 - 4 - 7 gives its four letters. When the marker is
        // missing, the search for the colon starts at npos and finds nothing either, so the line
        // is skipped.
        const auto start = line.find("] pose ");
        const auto colon = line.find(": ", start);
        if (start == std::string::npos || colon == std::string::npos) continue;
        Pose pose;
        std::string at;
        // The string takes the word "at" between the two triples; without it the stream would fail
        // on that word and the place would stay zero.
        std::istringstream(line.substr(colon + 2)) >> pose.angles.x >> pose.angles.y >> pose.angles.z >> at >>
            pose.place.x >> pose.place.y >> pose.place.z;
        poses[line.substr(start + 7, colon - start - 7)].push_back(pose);
    }
    return poses;
}

TEST(MachinesRun, TruckReachesTheMarkerCraneCarriesALoadAndTheExcavatorWorksItsJoints) {
    TempDir dir;
    const std::string log = dir.file("run.log");
    const auto run = testing_support::runGame(
        dir, {"--headless", "--scene", "Machines", "--script", CS_TEST_ASSETS_DIR "/scripts/machines.script",
              "--seconds", "12", "--log", log, "--prefs", dir.file("prefs.sqlite")});
    // A failed run stops the test here and prints the process's error output, before its log is
    // read.
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string text = testing_support::readText(log);

    EXPECT_THAT(text, HasSubstr("Mycar reached JobMarker"));
    EXPECT_THAT(text, HasSubstr("driving Crane"));
    EXPECT_THAT(text, HasSubstr("driving Excavator"));
    EXPECT_THAT(text, Not(HasSubstr("error:")));
    std::istringstream lines(text);
    int picks = 0;
    // Matching the end of the line adds 1 for a bare "Pick" and 0 for a longer message that merely
    // starts with it.
    for (std::string line; std::getline(lines, line);) picks += line.ends_with("] Pick");
    EXPECT_EQ(picks, 1);

    auto poses = posesIn(text);
    for (const char* joint : {"Body", "Boom", "Arm", "Bucket"}) {
        SCOPED_TRACE(joint);
        // Indexing the map with a name that was never logged creates an empty list, so a missing
        // joint fails here as size 0 instead of being read out of bounds below.
        ASSERT_EQ(poses[joint].size(), 2u) << text;
        EXPECT_GT(glm::length(poses[joint][1].angles - poses[joint][0].angles), 5) << "the joint turned";
    }
    ASSERT_EQ(poses["Base"].size(), 2u) << text;
    const Pose before = poses["Base"][0], after = poses["Base"][1];
    // Height is left out so that being lifted or dropped cannot pass for being carried sideways;
    // the next check covers height alone.
    EXPECT_GT(glm::length(glm::vec2(after.place.x - before.place.x, after.place.z - before.place.z)), 1)
        << "carried away by the slewing crane";
    EXPECT_NEAR(after.place.y, before.place.y, 0.1) << "let go, it came down to the ground again";
}

}  // namespace

namespace {

// The yard's on-screen controls: "Switch" hands the controls from the truck to the crane, whose
// "Right" (MCLR +1) then turns the top toward negative angles while it is held.
TEST(MachinesYard, OnScreenSwitchAndSlewControlTurnTheCrane) {
    testing_support::TestWorld world;
    world.usePrefs();
    world.scenes().useBuild(CS_TEST_ASSETS_DIR "/scenes");
    testing_support::loadShippedAssets(world);
    ASSERT_TRUE(world.scenes().loadNow("Machines")) << world.logText();
    platform::Transform& top = world.find("Crane/Top")->transform();
    auto& input = world.system<platform::Input>();
    world.step();
    EXPECT_EQ(world.find("Controls/CraneControls"), nullptr) << "the truck is driven first";
    // The press goes to wherever the layout put the button, so the test does not depend on fixed
    // screen coordinates.
    const glm::vec2 switchAt =
        platform::RectTransform::screenRectOf(*world.find("Controls/Switch")).center();
    input.pointerDown(switchAt);
    // A frame runs between press and release, so the world is stepped once with the pointer down.
    world.step();
    input.pointerUp(switchAt);
    world.step(2);
    ASSERT_NE(world.find("Controls/CraneControls"), nullptr) << world.logText();
    EXPECT_EQ(world.find("Controls/TruckControls"), nullptr);
    const platform::Transform& right = world.find("Controls/CraneControls/SlewRight")->transform();
    const glm::vec2 centre = platform::RectTransform::screenRectOf(right.sceneObject()).center();
    input.pointerDown(centre);
    world.run(1);
    EXPECT_EQ(input.axis("MCLR"), 1);
    // Angles read back from 0 to 360, so a turn to -30 shows as 330; a value above 180 therefore
    // means the top went the negative way.
    EXPECT_GT(top.localEulerAngles().y, 180) << "turned toward negative angles";
    input.pointerUp(centre);
    world.step();
    EXPECT_EQ(input.axis("MCLR"), 0);
}

}  // namespace
