/*
 * Machines are moved into trigger volumes to check what ends a mission or switches it to its next
 * phase. The tests run the clock to just before and just after each delayed step, so both the
 * effect and its timing are pinned down. The first test covers the delayed level report, the next
 * two cover a phase switch hidden behind a fade, and the last covers a fade that stays. Optional
 * references are spliced into the switch's scene as text, so one scene serves with and without
 * them.
 */
#include <gtest/gtest.h>

#include <string>

#include "MissionRig.h"
#include "platform/services/physics/BoxCollider.h"
#include "platform/frontend/visual/SpriteRenderer.h"
#include "platform/frontend/ui/Text.h"

using missions_testing::MissionRig;

namespace {

class EndMission : public ::testing::Test, protected MissionRig {};

TEST_F(EndMission, ReenteringBeforeTheReportGivesOneLevelCompleteOtherTagsNone) {
    load(missions_testing::objects({missions_testing::controllerObjects(), missions_testing::machine("Car"),
                                    missions_testing::machine("Crate", "Untagged"), R"(
        { "name": "End", "components": [ { "type": "BoxCollider", "isTrigger": true, "size": [4, 4, 4] }, { "type": "EndMission1" } ] })"}));
    moveInto("Crate", "End");
    // Three seconds is longer than the 2 s report delay, so silence means that the tag was
    // refused.
    world.run(3);
    EXPECT_EQ(said("Level Complete Fun"), 0) << "not the player's machine";

    moveInto("Car", "End");
    world.run(0.5);
    moveAway("Car");
    moveInto("Car", "End");
    // Together with the half second above, this comes to about 1.9 s after the first arrival but
    // only 1.4 s after the second, so the report that follows is timed from the first.
    world.run(1.4);
    EXPECT_EQ(said("Level Complete"), 0) << "2 s after the first arrival, not yet";
    world.run(0.2);
    EXPECT_EQ(said("Level Complete"), 1);
    // This runs past the moment when a report timed from the second arrival would be due.
    world.run(1);
    EXPECT_EQ(said("Level Complete Fun"), 1) << "the second report is ignored";
    EXPECT_TRUE(shown("Panels/LevelComplete"));
    EXPECT_TRUE(world.errors().empty()) << world.logText();
}

// The switch's objects; `optional` adds the driving controls and arrow the switch may hide.
std::string switchScene(const std::string& optional) {
    // The optional text lands inside the EndMissionNext component, after its last field, so it
    // must be empty or begin with a comma.
    return missions_testing::machine("Car") + R"(,
        { "id": "fade", "name": "Fade", "active": false, "children": [
            { "id": "fadeIn", "name": "FadeIn", "active": false }, { "id": "fadeOut", "name": "FadeOut", "active": false } ] },
        { "id": "m1", "name": "Mission1" }, { "id": "m2", "name": "Mission2", "active": false },
        { "id": "car", "name": "CarControls" }, { "id": "crane", "name": "CraneControls", "active": false },
        { "id": "arrow", "name": "Arrow" },
        { "id": "panel", "name": "Panel", "active": false, "children": [
            { "id": "text", "name": "Text", "components": [ { "type": "Text", "text": "drive" } ] } ] },
        { "name": "Marker", "components": [ { "type": "SpriteRenderer" }, { "type": "BoxCollider", "isTrigger": true, "size": [4, 4, 4] },
            { "type": "EndMissionNext", "Fade": { "ref": "fade" }, "FadeIn": { "ref": "fadeIn" }, "FadeOut": { "ref": "fadeOut" },
              "Mission1": { "ref": "m1" }, "Mission2": { "ref": "m2" }, "TowerCraneControls": { "ref": "crane" },
              "PnMission": { "ref": "panel" }, "mission": "Lift the base", "missiontex": { "ref": "text" })" +
           optional + " } ] }";
}

TEST_F(EndMission, NextSwitchesPhasesBehindTheFadeAndDisarmsItsMarker) {
    load(switchScene(R"(, "carControls": { "ref": "car" }, "Arrow": { "ref": "arrow" })"));
    moveInto("Car", "Marker");
    EXPECT_TRUE(shown("Fade/FadeIn"));
    // The switch comes 3 s after arrival, so 2.9 s must still show the old phase and 3.1 s the new
    // one.
    world.run(2.9);
    EXPECT_TRUE(shown("Mission1")) << "still behind the fade";
    world.run(0.2);
    EXPECT_FALSE(shown("Mission1"));
    EXPECT_TRUE(shown("Mission2"));
    EXPECT_FALSE(shown("CarControls"));
    EXPECT_TRUE(shown("CraneControls"));
    EXPECT_FALSE(shown("Arrow"));
    EXPECT_FALSE(shown("Fade/FadeIn"));
    EXPECT_TRUE(shown("Fade/FadeOut"));
    EXPECT_EQ(component<platform::Text>("Panel/Text").text, "Lift the base");
    // The marker's picture and its volume are switched off as components, which hides it and stops
    // it from triggering.
    EXPECT_FALSE(component<platform::SpriteRenderer>("Marker").enabled());
    EXPECT_FALSE(component<platform::BoxCollider>("Marker").enabled());
    EXPECT_EQ(world.count("yes it is here"), 0);
    // The second half takes another 3 s, after which the fade is hidden and the closing line is
    // logged.
    world.run(3);
    EXPECT_EQ(world.count("yes it is here"), 1);
    EXPECT_FALSE(shown("Fade"));

    moveAway("Car");
    moveInto("Car", "Marker");
    // Seven seconds would cover the whole sequence of about 6 s again, so an unchanged count means
    // that the second visit started nothing.
    world.run(7);
    EXPECT_EQ(world.count("yes it is here"), 1) << "the volume no longer triggers";
    EXPECT_TRUE(world.errors().empty()) << world.logText();
}

TEST_F(EndMission, NextWithoutDrivingControlsOrArrowLeavesTheCraneControlsHidden) {
    load(switchScene(""));
    moveInto("Car", "Marker");
    // This covers both halves of the sequence, so the objects still unchanged below were left
    // alone and not merely late.
    world.run(6.1);
    EXPECT_TRUE(shown("Mission2"));
    // Without a reference to the driving controls these stay up, and the crane's are not shown
    // over them, although the mission phase itself has changed.
    EXPECT_TRUE(shown("CarControls"));
    EXPECT_FALSE(shown("CraneControls"));
    EXPECT_TRUE(shown("Arrow"));
    EXPECT_EQ(world.count("yes it is here"), 1);
    EXPECT_TRUE(world.errors().empty()) << world.logText();
}

TEST_F(EndMission, Part1FadesToBlackAndStaysThere) {
    load(missions_testing::machine("Car") + R"(,
        { "id": "fade", "name": "Fade", "active": false, "children": [ { "id": "fadeIn", "name": "FadeIn", "active": false } ] },
        { "name": "End", "components": [ { "type": "BoxCollider", "isTrigger": true, "size": [4, 4, 4] },
            { "type": "endpart1", "Fade": { "ref": "fade" }, "FadeIn": { "ref": "fadeIn" } } ] })");
    moveInto("Car", "End");
    // The wait goes well past the 3 s at which the phase switch above drops its fade, so the black
    // screen here is lasting.
    world.run(5);
    EXPECT_TRUE(shown("Fade/FadeIn"));
    EXPECT_TRUE(world.errors().empty()) << world.logText();
}

}  // namespace
