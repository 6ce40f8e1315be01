/*
 * A truck is driven by setting input axes in a simulated world, and its position, heading, wheel
 * turn and log are then checked. The shared fixture loads a yard with flat ground, a trigger
 * marker straight ahead and a truck with one wheel. Tests first let the truck settle, then hold
 * axes for a set time, so the expected values are speed multiplied by time. The collision test
 * builds its own world because it needs a wall in the truck's path.
 */
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "game/machines/WheelMover.h"
#include "platform/core/engine/SceneObject.h"
#include "platform/services/input/Input.h"
#include "platform/services/physics/RigidBody.h"
#include "platform/core/scene/SceneManager.h"
#include "platform/frontend/ui/Text.h"
#include "support/TestWorld.h"

using namespace platform;
using testing_support::TestWorld;

namespace {

class Vehicle : public ::testing::Test {
protected:
    // A constructor cannot use the ASSERT macros, which return from the function, so a failed load
    // is recorded here and the test body still runs.
    Vehicle() {
        world.writeScene("Yard", R"({ "objects": [
            { "name": "Ground", "position": [0, -0.5, 0], "components": [ { "type": "BoxCollider", "size": [400, 1, 400] } ] },
            { "name": "Marker", "position": [0, 1, 6],
              "components": [ { "type": "BoxCollider", "isTrigger": true, "size": [2, 2, 2] },
                              { "type": "DriveMarker", "reached": { "ref": "lit" } } ] },
            { "id": "lit", "name": "MarkerLit", "active": false },
            { "name": "Notice", "components": [ { "type": "Text" }, { "type": "Notice" } ] },
            { "name": "Truck", "tag": "Mycar", "position": [0, 1.2, 0],
              "components": [ { "type": "CharacterController" },
                              { "type": "VehicleDriver", "wheelRadius": 0.5, "wheels": [ { "ref": "wheel" } ] } ],
              "children": [ { "id": "wheel", "name": "Wheel", "components": [ { "type": "WheelMover", "X": true } ] } ] } ] })");
        EXPECT_TRUE(world.scenes().loadNow("Yard")) << world.logText();
    }
    // An axis keeps its value until it is set again, so controls held earlier in a test still act
    // in its later phases.
    void hold(const char* axis, float value) { world.system<Input>().setAxis("test", axis, value); }
    Transform& truck() { return world.find("Truck")->transform(); }

    TestWorld world;
};

TEST_F(Vehicle, ThrottleDrivesOnTheGroundOntoTheMarkerWithTheWheelsFollowing) {
    world.run(0.5);
    EXPECT_NEAR(truck().position().y, 1, 0.05) << "settled on the ground";
    hold("Vertical", 1);
    world.run(1);
    EXPECT_NEAR(truck().position().z, 8, 0.2) << "8 m a second, straight ahead";
    EXPECT_NEAR(truck().position().x, 0, 1e-4);
    // The marker covers z from 5 to 7, so the truck has entered it and left it again by now, and
    // the arrival was reported once.
    EXPECT_EQ(world.count("Mycar reached Marker"), 1) << world.logText();
    EXPECT_TRUE(world.find("MarkerLit")) << "lit on arrival";
    EXPECT_EQ(world.find("Notice")->getComponent<Text>()->text, "Reached Marker");
    const auto& wheel = *world.find("Truck/Wheel")->getComponent<game::WheelMover>();
    // A frame covers 8 / 60 = 0.133 m; divided by the 0.5 m radius that is 0.267 radians, or about
    // 15.3 degrees.
    EXPECT_NEAR(wheel.turnSpeed, glm::degrees(8.0f / 60 / 0.5f), 1e-3) << "a wheel's turn per frame of travel";
}

TEST_F(Vehicle, SteersOnlyWhileRollingAndMirrorsInReverse) {
    world.run(0.5);
    // The steering stays held to the end, so the throttle is the one thing that changes between
    // the three phases.
    hold("Horizontal", 1);
    world.run(0.5);
    EXPECT_NEAR(truck().eulerAngles().y, 0, 1e-3) << "standing still";
    hold("Vertical", 1);
    world.run(0.5);
    EXPECT_NEAR(truck().eulerAngles().y, 30, 0.1) << "60 degrees a second";
    hold("Vertical", -1);
    world.run(0.5);
    // Half a second in reverse with the same steering takes the 30 degrees back to 0.
    EXPECT_NEAR(truck().eulerAngles().y, 0, 0.1);
}

TEST_F(Vehicle, ABodyWithEveryPositionAxisFrozenParksItAndOneFreeAxisDoesNot) {
    world.run(0.5);
    auto& body = truck().sceneObject().addComponent<RigidBody>();
    // A kinematic body is not moved by gravity or forces, so the driver remains what moves the
    // truck.
    body.setKinematic(true);
    body.setFreezePosition({true, true, false});
    hold("Vertical", 1);
    world.run(0.25);
    // A quarter of a second at 8 m a second is 2 m, so two frozen axes take nothing off the speed.
    EXPECT_NEAR(truck().position().z, 2, 0.2) << "still drives";
    body.setFreezePosition(glm::bvec3(true));
    const glm::vec3 parkedAt = truck().position();
    world.run(0.5);
    // The comparison is exact because a parked truck must not creep at all, even with the throttle
    // still held.
    EXPECT_EQ(truck().position(), parkedAt);
    EXPECT_EQ(world.find("Truck/Wheel")->getComponent<game::WheelMover>()->turnSpeed, 0);
}

TEST(VehicleAgainstTheWorld, AStaticBoxItDrivesAtStopsItAndItSlidesAlongAWallItMeetsAtAnAngle) {
    TestWorld world;
    world.writeScene("Wall", R"({ "objects": [
        { "name": "Ground", "position": [0, -0.5, 0], "components": [ { "type": "BoxCollider", "size": [400, 1, 400] } ] },
        { "name": "Wall", "position": [0, 2, 8], "components": [ { "type": "BoxCollider", "size": [40, 4, 2] } ] },
        { "name": "Truck", "tag": "Mycar", "position": [0, 1.2, 0],
          "components": [ { "type": "CharacterController", "radius": 1 }, { "type": "VehicleDriver" } ] } ] })");
    ASSERT_TRUE(world.scenes().loadNow("Wall")) << world.logText();
    auto& input = world.system<Input>();
    Transform& truck = world.find("Truck")->transform();
    world.run(0.3);
    input.setAxis("test", "Vertical", 1);
    world.run(2);
    // The wall's near face is at 8 - 1 = 7, and the controller's radius of 1 keeps the truck's
    // centre at 6. Unhindered, two seconds would have taken it 16 m.
    EXPECT_NEAR(truck.position().z, 8 - 1 - 1, 0.05) << "against the wall, not through it";
    EXPECT_NEAR(truck.position().x, 0, 0.01);
    input.setAxis("test", "Horizontal", 1);
    world.run(1);
    EXPECT_LT(truck.position().z, 6.05) << "never inside it";
    EXPECT_GT(truck.position().x, 0.5) << "turned, it slides along the face";
}

}  // namespace
