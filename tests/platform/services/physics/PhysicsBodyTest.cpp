/*
 * Builds small scenes of boxes and rigid bodies, runs a fixed number of simulation steps and
 * checks where things end up. Many of the tests step once or more, change a live object (its mass,
 * transform, trigger flag or body) and step again, so the change has to reach a simulation already
 * running. Expected heights follow from the box sizes, with tolerances for the solver.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <vector>

#include "platform/core/engine/SceneObject.h"
#include "platform/services/physics/BoxCollider.h"
#include "platform/services/physics/RigidBody.h"
#include "platform/core/scene/SceneManager.h"
#include "platform/services/physics/PhysicsScene.h"

using namespace platform;
using physics_test::PhysicsScene;

namespace {

// One case: setUp runs once the crate has its body and before the first step, check after the
// last.
struct Freeze {
    const char* name;
    std::function<void(RigidBody&)> setUp;
    std::function<void(const Transform&)> check;
};

// GoogleTest finds this by overload when it prints a parameter; without it a failure would show
// the struct's raw bytes.
void PrintTo(const Freeze& freeze, std::ostream* out) { *out << freeze.name; }

class PhysicsFreeze : public PhysicsScene, public ::testing::WithParamInterface<Freeze> {};

// A crate dropped half over the floor's edge tips over unless its rotation is frozen.
TEST_P(PhysicsFreeze, FrozenAxesHold) {
    // The floor spans x from -2 to 2 with its top at y 0.5, so a crate centred at x 2 has half its
    // width past the edge.
    box("Floor", {0, 0, 0}, {4, 1, 4});
    SceneObject& crate = box("Crate", {2, 1.5f, 0});
    RigidBody& crateBody = body(crate);
    GetParam().setUp(crateBody);
    steps(100);
    GetParam().check(crate.transform());
}

// The first case is the control that shows the crate does tip. The dot product is the cosine of
// the tilt: below 0.9 means more than about 26 degrees, above 0.9999 less than one.
INSTANTIATE_TEST_SUITE_P(
    Axes, PhysicsFreeze,
    ::testing::Values(
        Freeze{"NothingFrozenTips", [](RigidBody&) {},
               [](const Transform& t) { EXPECT_LT(std::abs(glm::dot(t.up(), glm::vec3(0, 1, 0))), 0.9f); }},
        Freeze{"RotationFrozen",
               [](RigidBody& b) { b.setFreezeRotation(glm::bvec3(true)); },
               [](const Transform& t) { EXPECT_GT(glm::dot(t.up(), glm::vec3(0, 1, 0)), 0.9999f); }},
        Freeze{"PositionYFrozen", [](RigidBody& b) { b.setFreezePosition({false, true, false}); },
               [](const Transform& t) { EXPECT_FLOAT_EQ(t.position().y, 1.5f); }},
        Freeze{"PositionXFrozenAgainstVelocity",
               [](RigidBody& b) {
                   // Equal speeds along x and z, so movement along z shows that just the frozen
                   // axis was held.
                   b.setFreezePosition({true, false, false});
                   b.setVelocity({5, 0, 5});
               },
               [](const Transform& t) {
                   EXPECT_FLOAT_EQ(t.position().x, 2.0f);
                   EXPECT_GT(t.position().z, 1.0f);
               }}),
    [](const auto& info) { return std::string(info.param.name); });

// A light ball at 5 m/s hits a resting block; the block's mass is set after both are in the world.
class PhysicsMassChange : public PhysicsScene, public ::testing::WithParamInterface<float> {};

TEST_P(PhysicsMassChange, HeavierBlockIsPushedLess) {
    physics().setGravity({0, 0, 0});
    SceneObject& ball = box("Ball", {-3, 0, 0});
    body(ball).setVelocity({5, 0, 0});
    SceneObject& block = box("Block", {0, 0, 0});
    RigidBody& blockBody = body(block);
    steps(1);
    blockBody.setMass(GetParam());
    steps(50);
    // This is 2 * m1 * v / (m1 + m2) with a ball of mass 1: a block of mass 1 may reach 5 m/s, one
    // of mass 100 about 0.099. The lower limit of 20% shows that the block was pushed at all.
    const float expected = 2 * 5.0f / (1 + GetParam());  // elastic bound; the solver gives less
    EXPECT_GT(blockBody.velocity().x, 0.2f * expected);
    EXPECT_LE(blockBody.velocity().x, expected + 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Masses, PhysicsMassChange, ::testing::Values(1.0f, 100.0f));

using PhysicsBodies = PhysicsScene;

TEST_F(PhysicsBodies, BodyRemovedAtRunTimeStopsAndOneAddedFalls) {
    SceneObject& first = box("First", {0, 10, 0});
    RigidBody& firstBody = body(first);
    SceneObject& second = box("Second", {5, 10, 0});
    steps(10);
    EXPECT_LT(first.transform().position().y, 10.0f);
    EXPECT_EQ(second.transform().position().y, 10.0f);

    // Only the RigidBody goes; the object stays. The single step lets the removal take effect
    // before the resting height is read.
    world.destroy(firstBody);
    body(second);
    steps(1);
    const float stoppedAt = first.transform().position().y;
    steps(10);
    EXPECT_EQ(first.transform().position().y, stoppedAt);
    EXPECT_LT(second.transform().position().y, 9.9f);
    EXPECT_EQ(first.getComponent<RigidBody>(), nullptr);
}

TEST_F(PhysicsBodies, SettingTheTransformMovesADynamicBody) {
    SceneObject& crate = box("Crate", {0, 0, 0});
    body(crate).setVelocity({1, 0, 0});
    steps(5);
    // Written while the body is being simulated, so the simulation must take over the new place
    // instead of writing its own back.
    crate.transform().setPosition({0, 20, 0});
    steps(1);
    EXPECT_NEAR(crate.transform().position().y, 20.0f, 0.1f);
    EXPECT_GT(crate.transform().position().x, 0.01f) << "the velocity is kept";
}

class PhysicsTriggerFlag : public PhysicsScene, public ::testing::WithParamInterface<bool> {};

TEST_P(PhysicsTriggerFlag, SwitchedAtRunTimeDecidesWhetherTheFloorHolds) {
    const bool becomesSolid = GetParam();
    // Starts as a trigger in both cases, so the switch to solid happens under a crate that is
    // already falling.
    SceneObject& floor = box("Floor", {0, 0, 0}, {10, 1, 10}, true);
    SceneObject& crate = box("Crate", {0, 2, 0});
    body(crate);
    steps(1);
    floor.getComponent<BoxCollider>()->setTrigger(!becomesSolid);
    steps(100);
    // The resting height is the floor's top at 0.5 plus half the crate, 1.0.
    if (becomesSolid)
        EXPECT_NEAR(crate.transform().position().y, 1.0f, 0.05f);
    else
        EXPECT_LT(crate.transform().position().y, -2.0f);
}

INSTANTIATE_TEST_SUITE_P(Flag, PhysicsTriggerFlag, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "BecomesSolid" : "StaysTrigger"; });

TEST_F(PhysicsBodies, SceneDataSetsTheFieldsAndABadMassIsClampedWithAnError) {
    world.writeScene("Yard", R"({ "objects": [
        { "name": "Crate", "position": [0, 5, 0], "components": [
            { "type": "RigidBody", "mass": -2, "interpolation": "Interpolate", "freezeRotationY": true },
            { "type": "BoxCollider", "size": [2, 1, 1], "center": [0, 0.5, 0], "isTrigger": true } ] } ] })");
    ASSERT_TRUE(world.scenes().loadNow("Yard"));
    SceneObject& crate = *world.find("Crate");
    const RigidBody& crateBody = *crate.getComponent<RigidBody>();
    const BoxCollider& collider = *crate.getComponent<BoxCollider>();
    EXPECT_EQ(crateBody.interpolation, RigidBodyInterpolation::Interpolate);
    EXPECT_TRUE(crateBody.freezeRotation().y);
    EXPECT_EQ(collider.size(), glm::vec3(2, 1, 1));
    EXPECT_EQ(collider.center(), glm::vec3(0, 0.5f, 0));
    EXPECT_TRUE(collider.isTrigger());

    steps(10);
    // The bad mass is reported once, not again on each of the ten steps.
    EXPECT_EQ(world.count("mass -2.000000 is below the minimum"), 1);
    EXPECT_LT(crate.transform().position().y, 5.0f) << "a clamped body still falls";
}

// Static colliders and triggers join no island, so the crates' places among them must not
// matter: tiles made before the crates, and some removed so the crates change places with them.
TEST_F(PhysicsBodies, CratesAmongStaticTilesStillLandAndRestWhenTilesGo) {
    box("Floor", {0, 0, 0}, {20, 1, 4});
    std::vector<SceneObject*> tiles;
    // Tiles run from x -9 to 7.5 in steps of 1.5, and at z 1.5 they miss the crates at z 0.
    for (int i = 0; i < 12; ++i) tiles.push_back(&box("Tile", {-9.0f + 1.5f * static_cast<float>(i), 3, 1.5f}, glm::vec3(1), true));
    SceneObject& low = box("Low", {-4, 1.5f, 0});
    SceneObject& high = box("High", {4, 6, 0});
    SceneObject& stacked = box("Stacked", {4, 8, 0});
    for (SceneObject* crate : {&low, &high, &stacked}) body(*crate);
    steps(1);
    // The first six go after a step, when the crates are already simulated; their pointers are not
    // used again.
    for (int i = 0; i < 6; ++i) world.destroy(*tiles[i]);

    steps(200);
    EXPECT_NEAR(low.transform().position().y, 1.0f, 0.05f);
    EXPECT_NEAR(high.transform().position().y, 1.0f, 0.05f);
    EXPECT_NEAR(stacked.transform().position().y, 2.0f, 0.05f) << "a stack is one island";
    // Height alone could be a crate passing by; the speed check shows it is at rest.
    for (SceneObject* crate : {&low, &high, &stacked})
        EXPECT_LT(glm::length(crate->getComponent<RigidBody>()->velocity()), 0.05f) << crate->name();
}

}  // namespace
