/*
 * Drives a CraneControl_QR2 component through held input axes and checks how its slewing, rope and
 * trolley move frame by frame. craneScene builds the scene as JSON, CraneRig loads it into a
 * TestWorld and turns object transforms into yaw, trolley and rope readings, and the tests compare
 * these with figures worked out by hand. A scene has to be loaded before an object is read. The
 * slewing tests depend on exact frame counts, since speed builds up and decays by the frame.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/core/engine/SceneObject.h"
#include "platform/core/time/GameClock.h"
#include "platform/services/input/Input.h"
#include "platform/core/scene/SceneManager.h"
#include "support/TestWorld.h"

using namespace platform;
using testing_support::TestWorld;

namespace {

constexpr double dt = TestWorld::frameTime;

// A crane whose stops are 10 m apart along X and whose rope starts `ropeLength` long.
std::string craneScene(const std::string& craneExtras, double ropeLength = 10) {
    // craneExtras lands inside the component's braces after the last property, so a non-empty one
    // has to open with a comma.
    return R"({ "objects": [
        { "name": "Crane", "components": [ { "type": "CraneControl_QR2",
            "craneRotationObject": { "ref": "top" }, "trollyObject": { "ref": "trolly" },
            "trollyInStop": { "ref": "in" }, "trollyOutStop": { "ref": "out" },
            "clipRope": { "asset": "ropeMotor" }, "clipCrane": { "asset": "slewingMotor" },
            "clipTrolly": { "asset": "trolleyMotor" }, "ropecontroll": "Rope", "Rope": { "ref": "rope" },
            "RopeExtension": [0, 0.5, 0], "rope": { "ref": "anchor" }, "pos": { "ref": "pos" })" +
           craneExtras + R"( } ] },
        { "id": "top", "name": "Top" },
        { "id": "in", "name": "In", "position": [0, 20, 0] },
        { "id": "out", "name": "Out", "position": [10, 20, 0] },
        { "id": "trolly", "name": "Trolly", "children": [ { "id": "pos", "name": "Pos", "position": [0, -1, 0] } ] },
        { "id": "anchor", "name": "Anchor" },
        { "id": "rope", "name": "Rope", "scale": [1, )" +
           std::to_string(ropeLength) + R"(, 1] },
        { "id": "marker", "name": "Marker" } ] })";
}

// The crane scene in a world of its own, with what the tests read of it.
class CraneRig {
public:
    void load(const std::string& extras = "", double ropeLength = 10) { loadScene(craneScene(extras, ropeLength)); }
    // A failed ASSERT_TRUE returns from loadScene alone; the calling test still runs on.
    void loadScene(const std::string& json) {
        world.writeScene("Crane", json);
        ASSERT_TRUE(world.scenes().loadNow("Crane")) << world.logText();
    }
    void hold(const char* axis, float value) { world.system<Input>().setAxis("test", axis, value); }
    Transform& object(const char* name) { return world.find(name)->transform(); }
    float yaw() { return object("Top").localEulerAngles().y; }
    // Degrees turned in the next frame.
    float nextTurn() {
        const float before = yaw();
        world.step();
        return yaw() - before;
    }
    // Runs from 0 at the in stop to 1 at the out stop, as these stand at x = 0 and x = 10.
    float trolly() { return object("Trolly").position().x / 10; }
    float ropeLength() { return object("Rope").localScale().y; }
    void reachTopSlewingSpeed() {
        hold("MCLR", -1);
        world.step(140);
    }

    TestWorld world;
};

// gtest builds a new fixture for each test, so no speed or held axis carries over. The looped test
// below makes its own CraneRig per case for the same reason.
class Crane : public ::testing::Test, protected CraneRig {};

TEST_F(Crane, SlewingReachesItsTopSpeedAfterSevenThirdsOfASecondAndHoldsIt) {
    load();
    reachTopSlewingSpeed();
    // Speed 3 t grows every frame until it is 7 in frame 140: sum of 3 n / 60 / 60 degrees.
    EXPECT_NEAR(yaw(), 3.0 * 140 * 141 / 2 * dt * dt, 1e-3);
    const float atTop = yaw();
    world.step(60);
    EXPECT_NEAR(yaw() - atTop, 7.0, 1e-3) << "one second at the top speed";
}

TEST(CraneSlewing, OnlyFullDeflectionDrivesAnythingElseDampsOncePerFrame) {
    struct Case {
        float control;
        double speedAfter;
    };
    // From 7 degrees a second, opposite drive gives 6.95 and damping 6.895. Over one frame these
    // differ by about 0.0009 degrees, which the tolerance of 0.0002 can tell apart.
    const Case cases[] = {
        {0, 7 * 0.985}, {0.99f, 7 * 0.985}, {-0.99f, 7 * 0.985}, {1, 7 - 3 * dt}, {-1, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        CraneRig crane;
        crane.load();
        crane.reachTopSlewingSpeed();
        crane.hold("MCLR", c.control);
        EXPECT_NEAR(crane.nextTurn(), c.speedAfter * dt, 2e-4);
    }
}

TEST_F(Crane, AtTimeScaleZeroSlewingStandsStillWhileReleasedSpeedDecaysAndTheRopeMoves) {
    load();
    reachTopSlewingSpeed();
    world.clock().setTimeScale(0);
    hold("MCLR", 0);
    hold("Rope", 1);
    const float frozen = yaw();
    world.step(10);
    EXPECT_FLOAT_EQ(yaw(), frozen);
    EXPECT_NEAR(ropeLength(), 15, 1e-4) << "ten rope steps, one a frame";
    world.clock().setTimeScale(1);
    // The ten frozen frames and the one measured here each damp the speed once, hence the power of
    // 11: about 5.93 degrees a second, against 6.9 had the frozen frames not counted.
    EXPECT_NEAR(nextTurn(), 7 * std::pow(0.985, 11) * dt, 2e-4);
}

TEST_F(Crane, RopeGrowsPastItsUpperBoundOnceThenStopsAndShortensAgain) {
    load("", 57.9);
    hold("Rope", 1);
    world.step();
    // The bound is compared with the length before the step, so 57.9 still gains a whole 0.5; at
    // 58.4 the next five frames add nothing.
    EXPECT_NEAR(ropeLength(), 58.4, 1e-4);
    world.step(5);
    EXPECT_NEAR(ropeLength(), 58.4, 1e-4);
    hold("Rope", -0.2f);
    world.step();
    EXPECT_NEAR(ropeLength(), 57.9, 1e-4) << "any deflection below 0 shortens";
}

TEST_F(Crane, TrollyStartsMidwayAndCrossesItsRunInAboutTwoPointSixSeconds) {
    load();
    world.step();
    EXPECT_FLOAT_EQ(trolly(), 0.5f);
    hold("MCUD", 1);
    world.run(3);
    EXPECT_EQ(trolly(), 0) << "held against the in stop";
    hold("MCUD", -1);
    int frames = 0;
    // The cap of 600 frames, ten seconds, ends the loop if the trolley does not arrive; the time
    // check then fails instead of the test hanging.
    while (trolly() < 1 && frames < 600) {
        world.step();
        ++frames;
    }
    EXPECT_NEAR(frames * dt, 2.6, 0.05);
    world.step(30);
    EXPECT_EQ(trolly(), 1) << "stays at the out stop";
    EXPECT_FLOAT_EQ(object("Anchor").position().x, 10) << "the rope follows the trolley";
}

TEST_F(Crane, DisabledCraneFreezesButPlacesTheTrollyOnceLogsAndKeepsTheMarkerFollowing) {
    load(R"(, "enable": false, "projector": { "ref": "marker" })");
    hold("Rope", 1);
    hold("MCLR", -1);
    world.run(0.2);
    EXPECT_FLOAT_EQ(trolly(), 0) << "at the in stop 0.1 s in";
    EXPECT_FLOAT_EQ(ropeLength(), 10);
    EXPECT_FLOAT_EQ(yaw(), 0);
    EXPECT_FALSE(world.logged("setting rope pos"));
    world.run(0.6);
    EXPECT_EQ(world.count("setting rope pos"), 1);
    // The stop's height of 20 less the 1 m that pos hangs below the trolley; an unplaced trolley
    // would give -1.
    EXPECT_FLOAT_EQ(object("Marker").position().y, 19) << "the physics-step follow of pos";
}

TEST_F(Crane, MissingSlewingObjectEndsEachFrameAfterTheRopeWithAnError) {
    std::string scene = craneScene("");
    const std::string slewing = R"("craneRotationObject": { "ref": "top" },)";
    // The text has to match craneScene letter for letter: find would otherwise return npos and
    // erase throw std::out_of_range.
    scene.erase(scene.find(slewing), slewing.size());
    loadScene(scene);
    hold("Rope", 1);
    hold("MCUD", -1);
    world.step(3);
    EXPECT_EQ(world.count("error: CraneControl_QR2.onFrame"), 3) << world.logText();
    EXPECT_NEAR(ropeLength(), 11.5, 1e-4) << "the rope steps before slewing still run";
    EXPECT_FLOAT_EQ(object("Trolly").position().y, 0) << "never placed between the stops: that comes after slewing";
}

}  // namespace
