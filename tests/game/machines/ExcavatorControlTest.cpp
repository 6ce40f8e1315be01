/*
 * Checks how far an ExcavatorControl component turns its four joints in fixed physics steps. The
 * first test loads a new world for each row, holds four axes for a single step and compares the
 * resulting angles, which covers limits, partial deflection and the hand-over from boom to arm.
 * The second runs 30 driven steps with a ground collider in place to see where the bucket ends up.
 * Both read local Euler angles through normalised, because the expected angles are signed.
 */
#include <gtest/gtest.h>

#include <string>

#include <glm/glm.hpp>

#include "platform/core/engine/SceneObject.h"
#include "platform/core/time/GameClock.h"
#include "platform/services/input/Input.h"
#include "platform/core/scene/SceneManager.h"
#include "support/TestWorld.h"

using namespace platform;
using testing_support::TestWorld;

namespace {

// Limits: body +-20, boom +-10, arm +-30, bucket +-40; one degree a step (the bucket two).
std::string excavatorScene(float bodyYaw, float boomRoll) {
    // The angles go in as start rotations: the body turns about Y and the boom about Z, matching
    // bodyvalue and value.
    return R"({ "objects": [
        { "name": "Excavator", "components": [ { "type": "ExcavatorControl",
            "body": { "ref": "body" }, "lBow": { "ref": "boom" }, "arm": { "ref": "arm" }, "hand": { "ref": "bucket" },
            "minBody": -20, "maxBody": 20, "minLBow": -10, "maxLBow": 10, "minArm": -30, "maxArm": 30,
            "minHand": -40, "maxHand": 40, "value": [0, 0, 1], "bodyvalue": [0, 1, 0] } ] },
        { "id": "body", "name": "Body", "rotation": [0, )" +
           std::to_string(bodyYaw) + R"(, 0] },
        { "id": "boom", "name": "Boom", "rotation": [0, 0, )" +
           std::to_string(boomRoll) + R"(] },
        { "id": "arm", "name": "Arm" },
        { "id": "bucket", "name": "Bucket" } ] })";
}

struct Joints {
    float body, boom, arm, bucket;
};

// Brings an angle between 0 and 360 into the signed range up to 180, so 350 becomes -10 and can be
// compared with a negative expectation.
float normalised(float degrees) { return degrees > 180 ? degrees - 360 : degrees; }

// One physics step with the four axes held, from the given body and boom angles.
Joints afterOneStep(float bodyYaw, float boomRoll, glm::vec4 axes) {
    TestWorld world;
    world.writeScene("Excavator", excavatorScene(bodyYaw, boomRoll));
    EXPECT_TRUE(world.scenes().loadNow("Excavator")) << world.logText();
    Input& input = world.system<Input>();
    // The order sets what the axes vector means: ExcvatorBody turns the body, ExcvatorArm the
    // boom, ExcvatorForeArm the arm and ExcvatorHand the bucket.
    const char* names[] = {"ExcvatorBody", "ExcvatorArm", "ExcvatorForeArm", "ExcvatorHand"};
    for (int i = 0; i < 4; ++i) input.setAxis("test", names[i], axes[i]);
    // A frame exactly as long as the fixed step runs the physics once, so a joint moves by a
    // single increment.
    world.stepFrame(GameClock::fixedDeltaTime);
    auto angle = [&](const char* name, int axis) {
        return normalised(world.find(name)->transform().localEulerAngles()[axis]);
    };
    EXPECT_TRUE(world.errors().empty()) << world.logText();
    return {angle("Body", 1), angle("Boom", 2), angle("Arm", 2), angle("Bucket", 2)};
}

TEST(Excavator, JointsStepWithinTheirLimitsOnFullDeflectionOnly) {
    struct Case {
        const char* what;
        float bodyYaw, boomRoll;
        glm::vec4 axes;
        Joints expected;
    };
    // The limit is compared before the step is added. A boom at 9.5 is still below 10 and goes on
    // to 10.5, while one at 10 stays and its command turns the arm; with the arm's own axis held
    // too, the arm gets 1 + 1 = 2 degrees.
    const Case cases[] = {
        {"each joint one step, the bucket two", 0, 0, {1, 1, 1, 1}, {1, 1, 1, 2}},
        {"toward the minimum", 0, 0, {-1, -1, 0, -1}, {-1, -1, 0, -2}},
        {"partial deflection truncates to nothing", 0, 0, {0.9f, -0.9f, 0.99f, 0.9f}, {0, 0, 0, 0}},
        {"350 compares as -10, inside +-20", -10, 0, {1, 0, 0, 0}, {-9, 0, 0, 0}},
        {"past the minimum the body stops", -25, 0, {-1, 0, 0, 0}, {-25, 0, 0, 0}},
        {"a boom at its limit hands over to the arm", 0, 10, {0, 1, 0, 0}, {0, 10, 1, 0}},
        {"and the arm then takes both steps", 0, 10, {0, 1, 1, 0}, {0, 10, 2, 0}},
        {"one step short of the limit the boom still moves", 0, 9.5f, {0, 1, 0, 0}, {0, 10.5f, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Joints joints = afterOneStep(c.bodyYaw, c.boomRoll, c.axes);
        EXPECT_NEAR(joints.body, c.expected.body, 1e-3);
        EXPECT_NEAR(joints.boom, c.expected.boom, 1e-3);
        EXPECT_NEAR(joints.arm, c.expected.arm, 1e-3);
        EXPECT_NEAR(joints.bucket, c.expected.bucket, 1e-3);
    }
}

// A bucket held down stops where its scoop meets the ground; one set in the ground already
// still lifts out.
TEST(Excavator, TheBucketStopsAtTheGroundAndOneInItStillLiftsOut) {
    const struct {
        const char* what;
        float startRoll, command, expected;
    } cases[] = {
        // The scoop, 1 m out and 0.4 m across, meets the ground's top 0.5 m down at about -17.5 degrees.
        {"held down from level", 0, -1, -16},
        {"lifted from inside the ground", -40, 1, 20},
    };
    for (const auto& c : cases) {
        TestWorld world;
        // Hand limits of 90 either way lie beyond both runs, so it is the ground that stops the
        // bucket.
        world.writeScene("Dig", R"({ "objects": [
            { "name": "Ground", "position": [0, -5.5, 0], "components": [ { "type": "BoxCollider", "size": [20, 10, 20] } ] },
            { "name": "Excavator", "components": [ { "type": "ExcavatorControl",
                "body": { "ref": "body" }, "lBow": { "ref": "boom" }, "arm": { "ref": "arm" }, "hand": { "ref": "bucket" },
                "minHand": -90, "maxHand": 90, "value": [0, 0, 1], "bodyvalue": [0, 1, 0] } ] },
            { "id": "body", "name": "Body" }, { "id": "boom", "name": "Boom" }, { "id": "arm", "name": "Arm" },
            { "id": "bucket", "name": "Bucket", "rotation": [0, 0, )" +
                                    std::to_string(c.startRoll) + R"(] , "children": [
                { "name": "Scoop", "position": [1, 0, 0], "components": [ { "type": "BoxCollider", "size": [0.4, 0.4, 0.4] } ] } ] } ] })");
        ASSERT_TRUE(world.scenes().loadNow("Dig")) << world.logText();
        world.stepFrame(GameClock::fixedDeltaTime);
        world.system<Input>().setAxis("test", "ExcvatorHand", c.command);
        for (int i = 0; i < 30; ++i) world.stepFrame(GameClock::fixedDeltaTime);
        // Thirty steps of 2 degrees make 60: lifting from -40 ends at 20 if no step is lost, while
        // lowering from 0 would reach -60 without the ground. The tolerance is just over one
        // bucket step.
        EXPECT_NEAR(normalised(world.find("Bucket")->transform().localEulerAngles().z), c.expected, 2.01f) << c.what;
        EXPECT_TRUE(world.errors().empty()) << world.logText();
    }
}

}  // namespace
