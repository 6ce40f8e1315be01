/*
 * Builds small scenes of boxes, moves or drops them one physics step at a time, and checks which
 * enter messages each side gets. Recorders go on before the steps that matter, because they
 * collect names as messages arrive and the assertions read the lists afterwards. Trigger tests
 * move kinematic bodies through their transforms, while landing tests leave the motion to the
 * solver. Comparing whole lists checks both who was met and how often, so a repeated enter fails a
 * test just as a missing one does.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "platform/core/engine/SceneObject.h"
#include "platform/core/time/GameClock.h"
#include "platform/services/physics/BoxCollider.h"
#include "platform/services/physics/RigidBody.h"
#include "platform/services/physics/Physics.h"
#include "platform/services/physics/PhysicsScene.h"

using namespace platform;
using physics_test::ContactRecorder;
using physics_test::PhysicsScene;

namespace {

struct Sweep {
    const char* name;
    bool moverIsTrigger;
    bool standingIsTrigger;
    // Two unit boxes overlap while their centres are less than 1 m apart, a stretch of 2 m. At 0.9
    // the mover stands at -0.4 and 0.5 on its way, so even the fastest sweep has steps inside.
    float speed;  // metres per physics step
};

// GoogleTest finds this by argument-dependent lookup and prints the name in failure messages
// instead of the bytes of the struct.
void PrintTo(const Sweep& sweep, std::ostream* out) { *out << sweep.name; }

class PhysicsTriggerSweep : public PhysicsScene, public ::testing::WithParamInterface<Sweep> {};

TEST_P(PhysicsTriggerSweep, KinematicMoverEntersOnceOnEachSideUntilItComesBack) {
    const Sweep sweep = GetParam();
    SceneObject& standing = box("Standing", {0, 0, 0}, glm::vec3(1), sweep.standingIsTrigger);
    SceneObject& mover = box("Mover", {-4, 0, 0}, glm::vec3(1), sweep.moverIsTrigger);
    body(mover, true);
    ContactRecorder& standingSees = recorder(standing);
    ContactRecorder& moverSees = recorder(mover);

    // The direction is fixed before the loop, which ends once the target is reached or passed. The
    // mover may overshoot by less than one step: from -4 at 0.9 it takes nine steps and stops at
    // 4.1, still clear of the standing box.
    const auto sweepTo = [&](float targetX) {
        const float direction = targetX > mover.transform().position().x ? 1.0f : -1.0f;
        while ((targetX - mover.transform().position().x) * direction > 0) {
            mover.transform().translate({direction * sweep.speed, 0, 0});
            // A physics step follows each small move. Moving the whole way first would leave the
            // physics world only the end pose, outside the standing box.
            steps(1);
        }
    };
    sweepTo(4);
    EXPECT_EQ(standingSees.triggers, std::vector<std::string>{"Mover"});
    EXPECT_EQ(moverSees.triggers, std::vector<std::string>{"Standing"});
    sweepTo(-4);
    // The recorders are not cleared between the sweeps, so 2 is one enter from each pass.
    EXPECT_EQ(standingSees.triggers.size(), 2u) << "leaving and coming back enters again";
    EXPECT_EQ(moverSees.triggers.size(), 2u);
    // A pair with a trigger in it must not be reported as a collision as well.
    EXPECT_TRUE(standingSees.collisions.empty());
}

// Both sides are told whichever of them is the trigger, and also when both are. The last argument
// turns each row's name into the test's suffix, so names must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Sweeps, PhysicsTriggerSweep,
                         ::testing::Values(Sweep{"SolidThroughStaticTrigger", false, true, 0.05f},
                                           Sweep{"FastSolidThroughStaticTrigger", false, true, 0.9f},
                                           Sweep{"TriggerOverStaticSolid", true, false, 0.3f},
                                           Sweep{"TriggerThroughTrigger", true, true, 0.3f}),
                         [](const auto& info) { return std::string(info.param.name); });

enum class SwitchOff { Collider, Object };

class PhysicsTriggerSwitchedOff : public PhysicsScene, public ::testing::WithParamInterface<SwitchOff> {};

TEST_P(PhysicsTriggerSwitchedOff, TakesNoPartAndEntersAfreshWhenBackInside) {
    // The zone reaches 1 m from the origin on each axis and the mover sits at its centre
    // throughout. Nothing moves, so an enter can come only from switching the zone.
    SceneObject& zone = box("Zone", {0, 0, 0}, glm::vec3(2), true);
    ContactRecorder& zoneSees = recorder(zone);
    SceneObject& mover = box("Mover", {0, 0, 0});
    body(mover, true);
    const auto setOn = [&](bool on) {
        if (GetParam() == SwitchOff::Collider)
            zone.getComponent<BoxCollider>()->setEnabled(on);
        else
            zone.setActive(on);
    };

    // Switched off before the first step, so the zone has had no chance to report the mover.
    setOn(false);
    steps(5);
    EXPECT_TRUE(zoneSees.triggers.empty());
    setOn(true);
    steps(5);
    EXPECT_EQ(zoneSees.triggers.size(), 1u);
    // Off and on again while the mover stays inside: a new enter.
    setOn(false);
    // This step runs while the zone is off, so the physics world sees the mover leave before the
    // zone returns.
    steps(1);
    setOn(true);
    steps(3);
    EXPECT_EQ(zoneSees.triggers.size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Ways, PhysicsTriggerSwitchedOff, ::testing::Values(SwitchOff::Collider, SwitchOff::Object),
                         [](const auto& info) { return info.param == SwitchOff::Collider ? "Collider" : "Object"; });

using PhysicsContacts = PhysicsScene;

TEST_F(PhysicsContacts, LoadParentedToAKinematicHookEntersAStaticTarget) {
    SceneObject& target = box("Target", {5, -1, 0}, glm::vec3(1), true);
    ContactRecorder& targetSees = recorder(target);
    SceneObject& load = box("Load", {0, -1, 0});
    ContactRecorder& loadSees = recorder(load);
    // The hook has a body but no collider, so what it enters can only come from the load's box.
    SceneObject& hook = world.createObject("Hook");
    body(hook, true);
    ContactRecorder& hookSees = recorder(hook);
    // One step with the load still free of a body makes the later parenting a change to a collider
    // the world already holds.
    steps(1);

    // Static until it hangs under a body, the load now rides on the hook.
    load.transform().setParent(&hook.transform());
    // Ten moves of 0.5 m carry the load from x 0 to 5. At x 4 it only touches the target; at 4.5
    // it overlaps.
    for (int i = 0; i < 10; ++i) {
        hook.transform().translate({0.5f, 0, 0});
        steps(1);
    }
    EXPECT_EQ(targetSees.triggers, std::vector<std::string>{"Load"});
    EXPECT_EQ(loadSees.triggers, std::vector<std::string>{"Target"});
    EXPECT_EQ(hookSees.triggers, std::vector<std::string>{"Target"}) << "the carrying body's object is told too";
}

TEST_F(PhysicsContacts, FallingBodyLandsOnAStaticBoxWithOneCollisionEnter) {
    SceneObject& floor = box("Floor", {0, 0, 0}, {10, 1, 10});
    ContactRecorder& floorSees = recorder(floor);
    SceneObject& crate = box("Crate", {0, 3, 0});
    body(crate);
    ContactRecorder& crateSees = recorder(crate);

    // 150 steps of 0.02 s are 3 s, enough to fall 2 m and come to rest. Lying there must not add
    // further enters.
    steps(150);
    EXPECT_EQ(floorSees.collisions, std::vector<std::string>{"Crate"});
    EXPECT_EQ(crateSees.collisions, std::vector<std::string>{"Floor"});
    // The floor's top is at 0.5 and the crate's half height is 0.5, so its centre rests at 1.
    EXPECT_NEAR(crate.transform().position().y, 1.0f, 0.05f);
    // Ends the test if nothing was recorded, since front() on an empty vector is undefined.
    ASSERT_FALSE(crateSees.contacts.empty());
    EXPECT_GT(crateSees.contacts.front().normal.y, 0.9f) << "normals point toward the receiver";
    EXPECT_LT(floorSees.contacts.front().normal.y, -0.9f);
    EXPECT_TRUE(floorSees.triggers.empty());
}

TEST_F(PhysicsContacts, NothingMovesAndNothingEntersAtTimeScaleZero) {
    SceneObject& zone = box("Zone", {0, 0, 0}, glm::vec3(1), true);
    ContactRecorder& zoneSees = recorder(zone);
    SceneObject& crate = box("Crate", {0, 3, 0});
    body(crate);
    SceneObject& mover = box("Mover", {0, 0, 0});
    body(mover, true);
    // Set before the first step, so the mover's overlap with the zone is still unreported when
    // time stops.
    world.clock().setTimeScale(0);

    steps(50);
    // Exact equality on purpose: with time stopped the crate may not drift at all.
    EXPECT_EQ(crate.transform().position(), glm::vec3(0, 3, 0));
    EXPECT_TRUE(zoneSees.triggers.empty());
    world.clock().setTimeScale(1);
    // A single step at normal speed is enough both to report the waiting overlap and to start the
    // fall.
    steps(1);
    EXPECT_EQ(zoneSees.triggers.size(), 1u);
    EXPECT_LT(crate.transform().position().y, 3.0f);
}

struct VelocityRecorder : Behaviour {
    // The test owns the vector and must set this before a collision arrives, because the handler
    // doesn't check for null.
    std::vector<glm::vec3>* seen = nullptr;
    void onCollisionEnter(const Collision& collision) override { seen->push_back(collision.relativeVelocity); }
};

// A wall that asks to feel kinematic movers is told once, with the mover's speed; one that
// does not ask is not told, as before.
TEST_F(PhysicsContacts, AKinematicMoverEntersOnlyACollidersThatAsksWithItsVelocity) {
    SceneObject& asking = box("Asking", {0, 0, 0});
    asking.getComponent<BoxCollider>()->kinematicContacts = true;
    SceneObject& silent = box("Silent", {0, 0, 3});
    ContactRecorder& askingSees = recorder(asking);
    ContactRecorder& silentSees = recorder(silent);
    // The mover spans z -0.25 to 3.25, so it runs into Asking (up to 0.5) and Silent (from 2.5) at
    // the same x. Only their settings can make the results differ.
    SceneObject& mover = box("Mover", {-3, 0, 1.5f}, {0.5f, 0.5f, 3.5f});
    body(mover, true);
    steps(1);
    std::vector<glm::vec3> velocities;
    asking.addComponent<VelocityRecorder>().seen = &velocities;
    // 60 moves of 0.1 m take it from x -3 to 3, right through both walls, yet Asking is told once.
    for (int i = 0; i < 60; ++i) {
        mover.transform().translate({0.1f, 0, 0});
        steps(1);
    }
    EXPECT_EQ(askingSees.collisions, std::vector<std::string>{"Mover"});
    EXPECT_TRUE(silentSees.collisions.empty());
    ASSERT_EQ(velocities.size(), 1u);
    EXPECT_NEAR(velocities[0].x, 5.0f, 0.01f) << "0.1 m a step, as the other side moves relative to the receiver";
    // With x near 5 as well, this rules out a sideways part in the velocity.
    EXPECT_NEAR(glm::length(velocities[0]), 5.0f, 0.01f);
}

TEST_F(PhysicsContacts, ACollisionReportsTheBodysVelocityFromBeforeTheSolverStoppedIt) {
    SceneObject& floor = box("Floor", {0, 0, 0}, {10, 1, 10});
    std::vector<glm::vec3> velocities;
    floor.addComponent<VelocityRecorder>().seen = &velocities;
    SceneObject& crate = box("Crate", {0, 3, 0});
    body(crate).setVelocity({0, -8, 0});
    steps(60);
    ASSERT_EQ(velocities.size(), 1u);
    // It starts at 8 m/s downward and gravity adds to that over the 2 m fall, so the impact must
    // be faster than 8. A velocity read after the solver would be near zero.
    EXPECT_LT(velocities[0].y, -8.0f) << "falling onto the floor, not the rest the solver left it at";
    EXPECT_NEAR(velocities[0].x, 0, 1e-3);
}

}  // namespace
