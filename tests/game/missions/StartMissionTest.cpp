/*
 * Plays the meeting with a mission giver: a machine enters its volume, the giver disappears, the
 * old camera flies to the mission camera's place, and the mission's button and panel open. The
 * fixture loads one scene in which three mission components share a giver and a button, and the
 * tests move a machine in and look at what is shown as time passes. The button works for the later
 * steps only once the arrival has revealed it. The last test uses its own rig for a component that
 * just activates objects.
 */
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "MissionRig.h"
#include "platform/services/animation/Animator.h"
#include "platform/frontend/visual/MeshRenderer.h"
#include "platform/frontend/ui/Button.h"

using missions_testing::MissionRig;

namespace {

// A giver in its volume, the play camera, the mission camera turned a quarter, and the
// mission's button and panel.
const char* giverScene = R"(
    { "id": "old", "name": "OldCam", "position": [0, 5, -20] },
    { "id": "cam", "name": "Cam", "active": false, "position": [10, 20, 0], "rotation": [0, 90, 0] },
    { "id": "controls", "name": "CarControls", "active": false },
    { "id": "button", "name": "Button", "components": [ { "type": "Button" } ] },
    { "id": "panel", "name": "Panel" },
    { "id": "drag", "name": "Drag", "active": false },
    { "id": "hand", "name": "Hand", "active": false },
    { "name": "Giver", "components": [ { "type": "BoxCollider", "isTrigger": true, "size": [4, 4, 4] },
        { "type": "Animator", "parameters": ["talk"] },
        { "type": "StartMission", "CarControls": { "ref": "controls" }, "Oldcam": { "ref": "old" }, "Cam": { "ref": "cam" },
          "Btnmission": { "ref": "button" }, "pnmission": { "ref": "panel" } },
        { "type": "StartMission10", "Btnmission": { "ref": "button" }, "Drag": { "ref": "drag" } },
        { "type": "startLevel5", "Btnmission": { "ref": "button" }, "HandAnim": { "ref": "hand" }, "time": 1.5 } ],
      "children": [ { "name": "Body", "components": [ { "type": "MeshRenderer" } ] }, { "name": "Head" } ] })";

class StartMissionTest : public ::testing::Test, protected MissionRig {
protected:
    void SetUp() override {
        // Car and Crate are built alike apart from name and tag, and both start at z = -50, clear
        // of the giver's volume.
        load(missions_testing::objects(
            {missions_testing::machine("Car"), missions_testing::machine("Crate", "Untagged"), giverScene}));
    }
};

TEST_F(StartMissionTest, ArrivalHidesTheGiverFliesTheCameraAndOpensTheMissionThenTheGiverGoes) {
    // The scene data leaves both of these active, so it is the first frame that hides them.
    EXPECT_FALSE(shown("Button"));
    EXPECT_FALSE(shown("Panel"));
    moveInto("Crate", "Giver");
    world.run(3);
    EXPECT_TRUE(component<platform::MeshRenderer>("Giver/Body").enabled()) << "not the player's machine";

    // Taken while the camera is still active: object() finds active objects only and would throw
    // after the switch, but the reference stays usable.
    platform::Transform& old = object("OldCam").transform();
    moveInto("Car", "Giver");
    EXPECT_FALSE(component<platform::MeshRenderer>("Giver/Body").enabled());
    EXPECT_FALSE(component<platform::Animator>("Giver").enabled());
    // The flight climbs from y = 5 to y = 20, so a height between 5.5 and 19.5 shows a camera that
    // has left and not yet arrived.
    world.run(1);
    const glm::vec3 halfway = object("OldCam").transform().position();
    EXPECT_GT(halfway.y, 5.5f) << "on its way up";
    EXPECT_LT(halfway.y, 19.5f);
    EXPECT_FALSE(shown("Panel"));

    // Now 2.05 s after the arrival.
    world.run(1.05);
    EXPECT_TRUE(shown("Button"));
    EXPECT_TRUE(shown("Panel"));
    EXPECT_TRUE(shown("Cam"));
    EXPECT_TRUE(shown("CarControls"));
    EXPECT_FALSE(shown("OldCam")) << "switched before the flight ended";
    EXPECT_TRUE(shown("Giver"));
    world.run(2);
    EXPECT_FALSE(shown("Giver"));
    EXPECT_LT(glm::distance(old.position(), glm::vec3(10, 20, 0)), 1e-3) << "the flight ran on, hidden";
    EXPECT_NEAR(old.eulerAngles().y, 90, 1e-2);
    EXPECT_TRUE(world.errors().empty()) << world.logText();
}

TEST_F(StartMissionTest, TheMissionButtonShowsTheDragPanelAndTheHandForItsTime) {
    moveInto("Car", "Giver");
    // The button has to be showing first, because component() throws for an inactive object.
    world.run(2.1);
    component<platform::Button>("Button").onClick.invoke(component<platform::Button>("Button"));
    EXPECT_TRUE(shown("Drag"));
    EXPECT_TRUE(shown("Hand"));
    // The hand's time is 1.5 s, so it is still there at 1.4 s and gone at 1.6 s. The drag panel
    // has no such limit.
    world.run(1.4);
    EXPECT_TRUE(shown("Hand"));
    world.run(0.2);
    EXPECT_FALSE(shown("Hand"));
    EXPECT_TRUE(shown("Drag"));
    EXPECT_TRUE(world.errors().empty()) << world.logText();
}

TEST(StartMissiontempTest, WakesEveryPresentSlotTheDeactiveOnesToo) {
    MissionRig rig;
    // Just two slots are filled, one of each kind. The empty log at the end shows that the slots
    // left unset are passed over without an error.
    rig.load(R"({ "id": "a", "name": "A", "active": false }, { "id": "d", "name": "D", "active": false },
        { "name": "Start", "components": [ { "type": "StartMissiontemp", "Active2": { "ref": "a" }, "Deactive3": { "ref": "d" } } ] })");
    EXPECT_TRUE(rig.shown("A"));
    EXPECT_TRUE(rig.shown("D"));
    EXPECT_TRUE(rig.world.errors().empty()) << rig.world.logText();
}

}  // namespace
