/*
 * Checks that edits to transforms, parents, colliders and bodies reach the physics world by the
 * next step. The fixture starts with a trigger zone clear of a long probe, each parameter applies
 * one kind of edit that should make them overlap, and a single enter proves that it arrived. Other
 * tests cover a collider edited and switched off in the same frame, and a body switched between
 * kinematic and dynamic.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/core/engine/SceneObject.h"
#include "platform/services/physics/BoxCollider.h"
#include "platform/services/physics/PhysicsScene.h"
#include "platform/services/physics/RigidBody.h"

using namespace platform;
using physics_test::ContactRecorder;
using physics_test::PhysicsScene;

namespace {

// The world syncs only what changed: every kind of change must still reach it. A static
// trigger, Top/Middle/Zone at (10, 0, 0), starts clear of a long kinematic probe at (0, 0, 10)
// reaching x -10.5 … 10.5; each change brings the zone onto the probe.
class PhysicsSync : public PhysicsScene {
public:
    // Members are initialised in the order they are declared, so that order must keep top before
    // middle and zone before zoneSees.
    PhysicsSync()
        : top(world.createObject("Top").transform()),
          middle(world.createObject("Middle", &top).transform()),
          zone(box("Zone", {10, 0, 0}, glm::vec3(1), true)),
          other(world.createObject("Other").transform()),
          zoneSees(recorder(zone)) {
        // Both parents sit at the origin, so the zone stays at (10, 0, 0).
        zone.transform().setParent(&middle);
        other.setPosition({0, 0, 10});
        body(box("Probe", {0, 0, 10}, {21, 1, 1}), true);
    }

    // Public, like steps and the members below, because the changes are free functions that work
    // on the fixture from outside.
    BoxCollider& zoneBox() { return *zone.getComponent<BoxCollider>(); }
    using PhysicsScene::steps;

    Transform& top;
    Transform& middle;
    SceneObject& zone;
    Transform& other;
    ContactRecorder& zoneSees;
};

struct Change {
    const char* name;
    // A plain function pointer, so the lambdas below can't capture and must reach everything
    // through their argument.
    void (*apply)(PhysicsSync&);
};

void PrintTo(const Change& change, std::ostream* out) { *out << change.name; }

class PhysicsSyncedChange : public PhysicsSync, public ::testing::WithParamInterface<Change> {};

TEST_P(PhysicsSyncedChange, ReachesTheWorldAtTheNextStep) {
    steps(2);
    // Shows that the zone starts clear, so a later enter can only come from the change.
    ASSERT_TRUE(zoneSees.triggers.empty());
    GetParam().apply(*this);
    steps(2);
    EXPECT_EQ(zoneSees.triggers, std::vector<std::string>{"Probe"});
}

// The probe covers z 9.5 to 10.5. Turning the parent by -90 degrees takes (10, 0, 0) to (0, 0,
// 10). A depth of 25, from size or from scale, reaches z 12.5. Moves of 10 along z end at (10, 0,
// 10), which the probe's end at x 10.5 still covers. The new parent at z 10 gives the same place
// when the local pose is kept.
INSTANTIATE_TEST_SUITE_P(
    Changes, PhysicsSyncedChange,
    ::testing::Values(
        Change{"OwnPosition", [](PhysicsSync& s) { s.zone.transform().setPosition({0, 0, 10}); }},
        Change{"GrandparentPosition", [](PhysicsSync& s) { s.top.setPosition({0, 0, 10}); }},
        Change{"ParentRotation", [](PhysicsSync& s) { s.middle.rotate({0, -90, 0}); }},
        Change{"ParentScale", [](PhysicsSync& s) { s.middle.setLocalScale({1, 1, 25}); }},
        Change{"BoxSize", [](PhysicsSync& s) { s.zoneBox().setSize({1, 1, 25}); }},
        Change{"BoxCenter", [](PhysicsSync& s) { s.zoneBox().setCenter({0, 0, 10}); }},
        Change{"NewParentWithoutKeepingThePose",
               [](PhysicsSync& s) { s.zone.transform().setParent(&s.other, false); }},
        Change{"NewParentMovedLater",
               [](PhysicsSync& s) {
                   // Keeps the world pose, so the zone is still clear of the probe. The step then
                   // takes in the new parent before it moves, and the move must be followed
                   // through the new chain.
                   s.zone.transform().setParent(&s.other);
                   s.steps(1);
                   s.other.translate({0, 0, 10});
               }},
        Change{"ParentReactivatedThenGrandparentMoved",
               [](PhysicsSync& s) {
                   // A step passes with the parent off and another with it on again, so the zone
                   // has left and rejoined the world before the grandparent moves.
                   s.middle.sceneObject().setActive(false);
                   s.steps(1);
                   s.middle.sceneObject().setActive(true);
                   s.steps(1);
                   s.top.setPosition({0, 0, 10});
               }},
        Change{"BodyAddedToTheParentThenMoved",
               [](PhysicsSync& s) {
                   // From here the zone's box belongs to a kinematic body on its parent, so the
                   // later move has to arrive through that body.
                   s.middle.sceneObject().addComponent<RigidBody>().setKinematic(true);
                   s.steps(1);
                   s.middle.setPosition({0, 0, 10});
               }},
        Change{"ReenabledAfterAChangeWhileOff",
               [](PhysicsSync& s) {
                   // The resize happens while the collider is off and a step passes before it
                   // returns, so the new size must not be lost.
                   s.zoneBox().setEnabled(false);
                   s.zoneBox().setSize({1, 1, 25});
                   s.steps(1);
                   s.zoneBox().setEnabled(true);
               }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsSync, AColliderChangedAndSwitchedOffInOneFrameTakesNoPart) {
    steps(1);
    // Would put the zone onto the probe, but it is switched off before the next step, so no enter
    // may come from it.
    zone.transform().setPosition({0, 0, 10});
    zoneBox().setSize(glm::vec3(2));
    zoneBox().setEnabled(false);
    steps(3);
    EXPECT_TRUE(zoneSees.triggers.empty());
    // Moved and gone before the next step: that step must not reach it.
    zoneBox().setEnabled(true);
    middle.setPosition({0, 0, 5});
    world.destroy(zone);
    // A frame of no length lets the destruction take place before any further physics step. The
    // recorder goes with the zone, so afterwards only the world's error list is read.
    world.stepFrame(0);
    steps(3);
    EXPECT_TRUE(world.errors().empty());
}

struct SettingChange {
    const char* name;
    bool kinematicFirst;
    // Matches kinematicFirst in both rows, because the test flips the setting: a crate that starts
    // out held is let go, and the other way round.
    bool falls;  // after the change
};

void PrintTo(const SettingChange& change, std::ostream* out) { *out << change.name; }

class PhysicsBodySettingChange : public PhysicsScene, public ::testing::WithParamInterface<SettingChange> {};

TEST_P(PhysicsBodySettingChange, TakesEffectAtTheNextStep) {
    const SettingChange change = GetParam();
    SceneObject& crate = box("Crate", {0, 10, 0});
    RigidBody& crateBody = body(crate, change.kinematicFirst);
    steps(5);
    crateBody.setKinematic(!change.kinematicFirst);
    // One step for the new setting to take hold before the height is noted. The dynamic crate has
    // been falling until now and must stop dead, keeping none of its speed.
    steps(1);
    const float before = crate.transform().position().y;
    steps(10);
    if (change.falls)
        EXPECT_LT(crate.transform().position().y, before - 0.1f);
    else
        EXPECT_EQ(crate.transform().position().y, before);
}

INSTANTIATE_TEST_SUITE_P(Settings, PhysicsBodySettingChange,
                         ::testing::Values(SettingChange{"KinematicLetGo", true, true},
                                           SettingChange{"DynamicHeld", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
