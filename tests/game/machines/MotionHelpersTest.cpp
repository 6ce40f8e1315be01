/*
 * Small motion components are run in scenes assembled from JSON strings, and the resulting
 * transforms and log lines are compared with values worked out by hand. A test loads its objects,
 * advances the world by a known number of frames and then looks the objects up by name. The
 * follower tests build on the same fixture, adding a ground, a walking worker and a target at a
 * chosen distance. They advance in physics-sized frames, so a count of frames can be compared
 * directly with a count of log lines.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "game/machines/PlayerFollower.h"
#include "platform/core/engine/SceneObject.h"
#include "platform/core/time/GameClock.h"
#include "platform/services/physics/RigidBody.h"
#include "platform/core/scene/SceneManager.h"
#include "support/TestWorld.h"

using namespace platform;
using testing_support::TestWorld;

namespace {

class Helpers : public ::testing::Test {
protected:
    // Takes one or more JSON objects separated by commas and supplies the enclosing array. The
    // assertion leaves this function alone on failure, so the calling test still goes on to its
    // next line.
    void load(const std::string& objects) {
        world.writeScene("Helpers", R"({ "objects": [ )" + objects + " ] }");
        ASSERT_TRUE(world.scenes().loadNow("Helpers")) << world.logText();
    }
    // Throwing lets callers use the result without a null check, and the failure carries the
    // world's log.
    SceneObject& object(const std::string& name) {
        if (SceneObject* found = world.find(name)) return *found;
        throw std::runtime_error("no active object " + name + " in:\n" + world.logText());
    }

    TestWorld world;
};

// The axis must have unit length for the result to be a proper rotation.
glm::quat turn(glm::vec3 axis, float degrees) { return glm::angleAxis(glm::radians(degrees), axis); }

TEST_F(Helpers, WheelMoverTurnsAboutXThenZByItsStepEveryFrameWhateverTheTimeScale) {
    load(R"({ "name": "Wheel", "components": [ { "type": "WheelMover", "X": true, "Z": true, "direction": -1 } ] })");
    // With game time stopped, a step scaled by delta time would be zero, so two frames of turning
    // prove that the step is per frame.
    world.clock().setTimeScale(0);
    world.step(2);
    const glm::quat once = turn({1, 0, 0}, -10) * turn({0, 0, 1}, -10);
    const glm::quat expected = once * once;
    // A quaternion and its negative are the same rotation, so the absolute dot product is 1 when
    // the two orientations match.
    EXPECT_NEAR(glm::abs(glm::dot(object("Wheel").transform().localRotation(), expected)), 1, 1e-6);
    // This guards the test itself: the opposite order must differ by more than the tolerance
    // above, or the check could not tell the orders apart.
    const glm::quat zFirst = turn({0, 0, 1}, -10) * turn({1, 0, 0}, -10);
    EXPECT_LT(glm::abs(glm::dot(zFirst * zFirst, expected)), 1 - 1e-5) << "the order shows";
}

TEST_F(Helpers, FallDownDropsItsLoadOnceTheBodyTipsAndGivesItOneRigidBody) {
    load(R"({ "name": "Truck", "children": [ { "name": "Tipper", "components": [ { "type": "FallDown", "mud": { "ref": "mud" } } ],
                "children": [ { "id": "mud", "name": "Mud", "position": [0, 5, 0] } ] } ] })");
    world.step(3);
    SceneObject& mud = object("Mud");
    EXPECT_NE(mud.transform().parent(), nullptr) << "level: the load stays";
    object("Tipper").transform().setLocalEulerAngles({0, 0, -20});
    world.step(3);
    EXPECT_EQ(mud.transform().parent(), nullptr);
    // Three frames have passed with the body tipped, so a drop repeated on each of them would show
    // up here as extra bodies.
    EXPECT_EQ(mud.getComponents<RigidBody>().size(), 1u);
    EXPECT_TRUE(mud.getComponent<RigidBody>()->useGravity());
}

TEST_F(Helpers, TrackPathFacesItsTargetAndRotateSpinsAboutTheVertical) {
    load(R"({ "name": "Tracker", "components": [ { "type": "TrackPath", "target": { "ref": "target" } } ] },
            { "id": "target", "name": "Target", "position": [10, 0, 0] },
            { "name": "Spinner", "rotation": [20, 0, 0], "components": [ { "type": "Rotate" } ] })");
    world.step(30);
    const glm::vec3 facing = object("Tracker").transform().forward();
    EXPECT_NEAR(facing.x, 1, 1e-5);
    const glm::vec3 spun = object("Spinner").transform().eulerAngles();
    // The 20 degree tilt survives the spin, which shows that the turn is about the world's
    // vertical and not the object's own tilted axis.
    EXPECT_NEAR(spun.x, 20, 1e-3);
    EXPECT_NEAR(spun.y, 50, 1e-2) << "100 degrees a second for half a second";
}

// A worker on the ground facing +Z, its target `distance` ahead.
class Follower : public Helpers {
protected:
    void place(float distance) {
        load(R"({ "name": "Ground", "position": [0, -0.5, 0],
                  "components": [ { "type": "BoxCollider", "size": [400, 1, 400] } ] },
                { "name": "Worker", "position": [0, 1.05, 0], "components": [ { "type": "CharacterController" },
                    { "type": "Animation" }, { "type": "PlayerFollower", "targetPlayer": { "ref": "target" } } ] },
                { "id": "target", "name": "Target", "position": [0, 1, )" +
             std::to_string(distance) + "] }");
    }
    glm::vec3 worker() { return object("Worker").transform().position(); }
    void steps(int count) {
        // Each frame lasts exactly one fixed step, which is why 20 calls can be matched with 20
        // distance lines.
        for (int i = 0; i < count; ++i) world.stepFrame(GameClock::fixedDeltaTime);
    }
};

TEST_F(Follower, OutOfRangeTargetIsOnlyMeasured) {
    place(25);
    steps(20);
    EXPECT_EQ(world.count("Distance: 25"), 20);
    EXPECT_FALSE(world.logged("InSide Outer IF"));
    EXPECT_FLOAT_EQ(worker().z, 0);
}

TEST_F(Follower, WalksToATargetInRangeAndStopsThereForGood) {
    place(15);
    steps(60);
    EXPECT_TRUE(world.logged("Distance: 15")) << world.logText();
    EXPECT_TRUE(world.logged("Inside Inner IF")) << "walked on the ground";
    auto& follower = *object("Worker").getComponent<game::PlayerFollower>();
    EXPECT_TRUE(follower.isNear);
    EXPECT_LE(glm::length(object("Target").transform().position() - worker()), 3);
    EXPECT_GT(worker().z, 10);

    // The new target is 12 m ahead, nearer than the 15 m the worker first set off from, so
    // standing still cannot be put down to range.
    object("Target").transform().setPosition({0, 1, 12 + worker().z});
    const glm::vec3 stopped = worker();
    steps(30);
    EXPECT_FLOAT_EQ(worker().z, stopped.z) << "arrived is final";
    EXPECT_TRUE(world.errors().empty()) << world.logText();
}

}  // namespace
