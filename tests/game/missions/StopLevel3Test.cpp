/*
 * Checks what happens when a tagged machine enters a StopLevel3 trigger, and when a RemoveBlack
 * overlay disappears after the start. SetUp builds one small scene through the rig; the tests then
 * move bodies into the trigger or let time run, and read the result from the components. The timed
 * checks look just before and just after two seconds, so an effect that comes early fails as well
 * as one that comes late.
 */
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "MissionRig.h"
#include "platform/services/animation/Animator.h"
#include "platform/services/physics/RigidBody.h"
#include "platform/frontend/visual/SpriteRenderer.h"

using missions_testing::MissionRig;

namespace {

// A parking place, and a machine that falls under gravity onto the ground: its own body is
// the one to freeze, not the body of the trailer it is parented to.
class StopLevel3Test : public ::testing::Test, protected MissionRig {
protected:
    void SetUp() override {
        // Ground's top is at y = 0 (-0.5 plus half its height of 1), three units below ParkPose,
        // so a machine that is not held has room to fall. Machine starts without gravity, and the
        // test turns it on later.
        load(R"(
            { "name": "Ground", "position": [0, -0.5, 0], "components": [ { "type": "BoxCollider", "size": [200, 1, 200] } ] },
            { "name": "Trailer", "position": [0, 3, -40], "components": [ { "type": "RigidBody", "isKinematic": true } ], "children": [
                { "name": "Machine", "tag": "Mycar", "components": [ { "type": "BoxCollider" }, { "type": "RigidBody", "useGravity": false } ],
                  "children": [ { "name": "Bed", "components": [ { "type": "Animator", "enabled": false, "parameters": ["talk"] } ] } ] } ] },
            { "name": "Crate", "position": [0, 0, -50], "components": [ { "type": "BoxCollider" }, { "type": "RigidBody", "isKinematic": true } ] },
            { "id": "park", "name": "ParkPose", "position": [5, 3, 2], "rotation": [0, 90, 0] },
            { "id": "old", "name": "OldCam" }, { "id": "new", "name": "NewCam", "active": false },
            { "id": "controls", "name": "CarControls" }, { "id": "arrow", "name": "Arrow" },
            { "name": "Park", "components": [ { "type": "SpriteRenderer" }, { "type": "BoxCollider", "isTrigger": true, "size": [4, 4, 4] },
                { "type": "StopLevel3", "position": { "ref": "park" }, "OldCam": { "ref": "old" }, "NewCam": { "ref": "new" },
                  "CarControls": { "ref": "controls" }, "Arrow": { "ref": "arrow" } } ] },
            { "name": "Black", "components": [ { "type": "RemoveBlack" } ] })");
    }
};

TEST_F(StopLevel3Test, ParksTheMachineFreezesItsOwnBodyAndStartsItsAnimationTwoSecondsLater) {
    // Crate has a collider and a body but no Mycar tag, so its entry must leave the scene as it
    // was.
    moveInto("Crate", "Park");
    EXPECT_TRUE(shown("Arrow")) << "not the player's machine";

    moveInto("Trailer/Machine", "Park");
    EXPECT_FALSE(shown("Arrow"));
    EXPECT_FALSE(shown("CarControls"));
    EXPECT_FALSE(shown("OldCam"));
    EXPECT_TRUE(shown("NewCam"));
    EXPECT_FALSE(component<platform::SpriteRenderer>("Park").enabled());
    const auto& body = component<platform::RigidBody>("Trailer/Machine");
    EXPECT_TRUE(glm::all(body.freezePosition()));
    EXPECT_TRUE(glm::all(body.freezeRotation()));
    const auto& trailer = component<platform::RigidBody>("Trailer");
    EXPECT_FALSE(trailer.freezePosition().x || trailer.freezeRotation().y) << "the parent's body is left alone";

    // Gravity comes on only after the freeze, so the position check below, 1.9 + 0.2 + 3 = 5.1 s
    // later, shows the freeze at work.
    component<platform::RigidBody>("Trailer/Machine").setUseGravity(true);
    world.run(1.9);
    EXPECT_FALSE(component<platform::Animator>("Trailer/Machine/Bed").enabled());
    world.run(0.2);
    EXPECT_TRUE(component<platform::Animator>("Trailer/Machine/Bed").enabled());
    world.run(3);
    const platform::Transform& parked = object("Trailer/Machine").transform();
    EXPECT_LT(glm::distance(parked.position(), glm::vec3(5, 3, 2)), 1e-3) << "held there, gravity or not";
    EXPECT_NEAR(parked.eulerAngles().y, 90, 1e-2);
    EXPECT_TRUE(world.errors().empty()) << world.logText();
}

// Nothing enters the trigger here; the two seconds count from the scene's start, and the looks at
// 1.9 s and 2.1 s fall on either side.
TEST_F(StopLevel3Test, TheBlackOverlayGoesTwoSecondsAfterTheStart) {
    world.run(1.9);
    EXPECT_TRUE(shown("Black"));
    world.run(0.2);
    EXPECT_FALSE(shown("Black"));
}

}  // namespace
