/*
 * Asks the physics world questions instead of waiting for its messages: what a ray hits, where a
 * camera's ray points, how far a character can move, and whether a box cuts into something solid.
 * Each scene is built from boxes and stepped once before it is queried, so that the colliders are
 * in the world. Expected numbers follow from the box faces, which lie half a size from their
 * centres.
 */
#include <gtest/gtest.h>

#include <optional>
#include <ostream>

#include "platform/core/engine/SceneObject.h"
#include "platform/services/physics/BoxCollider.h"
#include "platform/services/physics/CharacterController.h"
#include "platform/services/physics/Physics.h"
#include "platform/services/physics/RigidBody.h"
#include "platform/frontend/visual/Camera.h"
#include "platform/services/physics/PhysicsScene.h"

using namespace platform;
using physics_test::PhysicsScene;

namespace {

// Absolute tolerance for distances and for the components of unit vectors.
constexpr float near = 1e-3f;

using PhysicsRaycast = PhysicsScene;

TEST_F(PhysicsRaycast, NearestSolidHitIgnoresTriggersAndHonoursScaleAndDistance) {
    box("Zone", {0, 0, 2}, glm::vec3(1), true);
    SceneObject& wall = box("Wall", {0, 0, 5});
    // The unit box becomes 3 m deep, from z 3.5 to 6.5. A raycast that ignored scale would report
    // 4.5.
    wall.transform().setLocalScale({1, 1, 3});
    box("Behind", {0, 0, 9});
    steps(1);

    // The direction has length 2, yet the distance must come back as 3.5 m and not 1.75, so the
    // length of the direction doesn't matter.
    const std::optional<RaycastHit> hit = physics().raycast({0, 0, 0}, {0, 0, 2});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object, &wall);
    EXPECT_EQ(hit->collider, wall.getComponent<BoxCollider>());
    EXPECT_NEAR(hit->distance, 3.5f, near);
    EXPECT_NEAR(hit->point.z, 3.5f, near);
    EXPECT_NEAR(hit->normal.z, -1.0f, near);
    // The limit of 3 m ends short of the wall's face at 3.5, and the nearer trigger must not
    // count.
    EXPECT_FALSE(physics().raycast({0, 0, 0}, {0, 0, 1}, 3.0f));
    // A direction of zero length gives no hit.
    EXPECT_FALSE(physics().raycast({0, 0, 0}, {0, 0, 0}));
}

TEST_F(PhysicsRaycast, HitOnABodysChildNamesTheChildCollider) {
    // The crate carries the body but no collider of its own. A hit on the compound must still name
    // the child whose box was struck.
    SceneObject& crate = world.createObject("Crate");
    crate.transform().setPosition({0, 0, 5});
    body(crate, true);
    SceneObject& lid = box("Lid", {0, 2, 5});
    lid.transform().setParent(&crate.transform());
    box("Side", {0, 0, 5}).transform().setParent(&crate.transform());
    steps(1);

    // At y 2 the ray passes above Side, whose top is at 0.5, and can meet only the lid.
    const auto hit = physics().raycast({0, 2, 0}, {0, 0, 1});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object, &lid);
}

struct Aim {
    const char* name;
    glm::vec3 eulerAngles;
    // Counted from the top left with y downward: y 0 is the top edge, where the ray points up.
    glm::vec2 pixel;
    // Need not have length 1, since the test normalises it before comparing.
    glm::vec3 direction;
};

void PrintTo(const Aim& aim, std::ostream* out) { *out << aim.name; }

class PhysicsCameraRay : public PhysicsScene, public ::testing::WithParamInterface<Aim> {};

TEST_P(PhysicsCameraRay, ThroughAScreenPoint) {
    SceneObject& eye = world.createObject("Eye");
    // Camera::main picks its camera by this tag, which the untagged case further down relies on.
    eye.setTag("MainCamera");
    eye.transform().setPosition({0, 1, -10});
    eye.transform().setEulerAngles(GetParam().eulerAngles);
    eye.addComponent<Camera>();
    ASSERT_EQ(Camera::main(engine()), eye.getComponent<Camera>());

    const Ray ray = Camera::main(engine())->screenPointToRay(GetParam().pixel);
    const glm::vec3 expected = glm::normalize(GetParam().direction);
    EXPECT_NEAR(ray.direction.x, expected.x, near);
    EXPECT_NEAR(ray.direction.y, expected.y, near);
    EXPECT_NEAR(ray.direction.z, expected.z, near);
    // The offset is measured along the view direction, because a ray near the screen's edge starts
    // further than 0.3 from the eye though it still starts on the plane.
    EXPECT_NEAR(glm::dot(ray.origin - eye.transform().position(), eye.transform().forward()), 0.3f, near)
        << "rays start on the near plane";
}

// 1280 x 720 headless; a 60 degree vertical view reaches tan(30 degrees) up at the top edge.
INSTANTIATE_TEST_SUITE_P(Aims, PhysicsCameraRay,
                         ::testing::Values(Aim{"CentreAlongZ", {0, 0, 0}, {640, 360}, {0, 0, 1}},
                                           Aim{"CentreYawedRight", {0, 90, 0}, {640, 360}, {1, 0, 0}},
                                           Aim{"TopCentre", {0, 0, 0}, {640, 0}, {0, 0.57735f, 1}},
                                           Aim{"RightEdge", {0, 0, 0}, {1280, 360}, {0.57735f * 16 / 9, 0, 1}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Runs once as a plain test on the parameterised fixture, so it must not call GetParam.
TEST_F(PhysicsCameraRay, MainSkipsUntaggedAndDisabledCameras) {
    world.createObject("Plain").addComponent<Camera>();
    SceneObject& off = world.createObject("Off");
    off.setTag("MainCamera");
    off.addComponent<Camera>().setEnabled(false);
    // One camera lacks the tag and the other is disabled, so neither qualifies and the answer is
    // null.
    EXPECT_EQ(Camera::main(engine()), nullptr);
    SceneObject& on = world.createObject("On");
    on.setTag("MainCamera");
    EXPECT_EQ(Camera::main(engine()), &on.addComponent<Camera>());
}

// A floor with its top at y 0.5 and a wall whose near face is at x 2.5. The walker stands between
// them with its default shape, 1 m from centre to feet and 0.5 m to the side.
class PhysicsCharacter : public PhysicsScene {
protected:
    // The members below are initialised before this body runs, so the walker already has its
    // controller when it is placed and stepped.
    PhysicsCharacter() {
        box("Floor", {0, 0, 0}, {20, 1, 20});
        box("Wall", {3, 2, 0}, {1, 4, 20});
        walker.transform().setPosition({0, 1.5f, 0});  // feet on the floor's top at 0.5
        steps(1);
    }
    // Must stay declared before the controller, whose initialiser uses it.
    SceneObject& walker = world.createObject("Walker");
    CharacterController& controller = walker.addComponent<CharacterController>();
};

TEST_F(PhysicsCharacter, GroundedOnTheFloorAndFallingAboveIt) {
    controller.move({0, -1, 0});
    EXPECT_TRUE(controller.isGrounded());
    EXPECT_NEAR(walker.transform().position().y, 1.5f, 0.02f);

    walker.transform().setPosition({0, 4, 0});
    steps(1);
    // The feet go from 3 down to 2, well above the floor at 0.5, so the whole metre is travelled
    // and nothing is touched.
    controller.move({0, -1, 0});
    EXPECT_FALSE(controller.isGrounded());
    EXPECT_NEAR(walker.transform().position().y, 3.0f, near);
}

TEST_F(PhysicsCharacter, BlockedByAWallAndSlidingAlongIt) {
    // Of the 5 m asked for, the wall allows 2: its face at 2.5 less the walker's 0.5. The slight
    // downward part presses it onto the floor, so that it counts as grounded.
    controller.move({5, -0.1f, 0});
    EXPECT_NEAR(walker.transform().position().x, 2.0f, 0.02f);
    EXPECT_TRUE(controller.isGrounded());

    steps(1);
    // Only the part of the move that points into the wall is lost; the full 1 m along z remains.
    controller.move({1, 0, 1});
    EXPECT_NEAR(walker.transform().position().x, 2.0f, 0.02f);
    EXPECT_NEAR(walker.transform().position().z, 1.0f, 0.02f);
}

TEST_F(PhysicsCharacter, PushesNothingAndTriggersSeeIt) {
    SceneObject& zone = box("Zone", {0, 1.5f, 5}, glm::vec3(2), true);
    auto& zoneSees = recorder(zone);
    SceneObject& crate = box("Crate", {0, 1, 2});
    body(crate);
    steps(1);
    // Unhindered, ten moves of 0.5 m would end at z 5, inside the zone. The crate's face at 1.5
    // stops the walker long before the zone begins at 4.
    for (int i = 0; i < 10; ++i) {
        controller.move({0, 0, 0.5f});
        steps(1);
    }
    EXPECT_LT(walker.transform().position().z, 1.5f) << "the crate blocks it";
    EXPECT_NEAR(crate.transform().position().z, 2.0f, 0.05f);
    EXPECT_TRUE(zoneSees.triggers.empty());

    // Placed straight into the zone. The walker has neither a box collider nor a body, so it is
    // the controller that the trigger sees.
    walker.transform().setPosition({0, 1.5f, 5});
    steps(1);
    EXPECT_EQ(zoneSees.triggers, std::vector<std::string>{"Walker"});
}

// A long box instead of the capsule: it turns with its object, and a turn that would swing it
// into a wall is not taken.
TEST_F(PhysicsCharacter, ABoxTurnsWithItAndIsNotTurnedIntoAWall) {
    // 1 m wide, 2 m high and 4 m long. The half width is again 0.5, so the wall stops it at the
    // same x as before.
    controller.setSize({1, 2, 4});
    steps(1);
    controller.move({5, -0.1f, 0});
    EXPECT_NEAR(walker.transform().position().x, 2.0f, 0.02f) << "half its width from the wall";
    const glm::quat facing = walker.transform().rotation();
    // Turned by 90 degrees the box would reach 2 m to the side, from x 2 to 4, past the wall's
    // face at 2.5.
    EXPECT_FALSE(controller.turn(90)) << "its length would reach into the wall";
    EXPECT_EQ(walker.transform().rotation(), facing);

    // Here the turned box spans x -5 to -1 and has room.
    walker.transform().setPosition({-3, 1.5f, 0});
    steps(1);
    EXPECT_TRUE(controller.turn(90));
    steps(1);
    // The half length of 2 now faces the wall, so it stops at 2.5 - 2 = 0.5.
    controller.move({5, 0, 0});
    EXPECT_NEAR(walker.transform().position().x, 0.5f, 0.02f) << "now half its length from the wall";
}

using PhysicsIntrusion = PhysicsScene;

// What stops a mover that is not pushed by forces: solid static colliders of other objects,
// cut into, not touched.
TEST_F(PhysicsIntrusion, CountsOnlySolidStaticCollidersOfOtherObjectsCutInto) {
    // Kept at y 50, away from the other boxes, so its first case tests nothing but its own child.
    SceneObject& probe = box("Probe", {0, 50, 0});
    box("Child", {0, 50, 0}).transform().setParent(&probe.transform());
    box("Wall", {10, 0, 0});
    box("Zone", {20, 0, 0}, glm::vec3(1), true);
    box("Struck", {30, 0, 0}).getComponent<BoxCollider>()->kinematicContacts = true;
    body(box("Crate", {40, 0, 0}));
    steps(1);
    // The boxes are 1 m wide: an offset of 0.5 cuts half a metre in, while an offset of 1 only
    // brings the faces together and must not count.
    const struct {
        const char* what;
        glm::vec3 at;
        bool intrudes;
    } cases[] = {
        {"its own child", {0, 50, 0}, false},
        {"into a wall", {10.5f, 0, 0}, true},
        {"touching a wall", {11, 0, 0}, false},
        {"into a trigger", {20.5f, 0, 0}, false},
        {"into what asks to be struck", {30.5f, 0, 0}, false},
        {"into a dynamic body", {40.5f, 0, 0}, false},
    };
    for (const auto& c : cases) {
        // No step follows the move, so the query has to work from the probe's current transform.
        probe.transform().setPosition(c.at);
        EXPECT_EQ(physics().intrudes(*probe.getComponent<BoxCollider>()), c.intrudes) << c.what;
    }
}

}  // namespace
