/*
 * Drives the guiding hand through small scenes written as JSON, and once through the shipped
 * excavator level, checking where it points and when it moves on. A test changes something the
 * guide watches, such as an axis, an object's active state, a text or a button, steps the world,
 * then reads currentStep() and the hand's screen rectangle. The step in between gives the guide a
 * frame to react. A path search does not see inactive objects, so a null from world.find stands
 * for hidden. Screen y grows downwards, which puts the fingertip at the bottom edge of the hand.
 */
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "game/flow/GuidingHand.h"
#include "platform/core/engine/SceneObject.h"
#include "platform/core/scene/SceneManager.h"
#include "platform/core/time/GameClock.h"
#include "platform/frontend/ui/Button.h"
#include "platform/frontend/ui/Canvas.h"
#include "platform/frontend/ui/RectTransform.h"
#include "platform/frontend/ui/Text.h"
#include "platform/services/device/Device.h"
#include "platform/services/input/Input.h"
#include "support/ShippedScenes.h"
#include "support/TestWorld.h"

namespace {

using testing_support::TestWorld;

// A crane's first lift: push Out, lower the hook until a load hangs on it, carry the load to
// its place until the count goes up. The hand's own graphic is left a raycast target, as a
// careless scene might.
constexpr const char* GuideScene = R"({"objects": [
    {"name": "Cam", "tag": "MainCamera", "position": [0, 2, -10], "components": [{"type": "Camera"}]},
    {"name": "Load", "position": [0, 0, 0]},
    {"id": "ring", "name": "Ring", "active": false},
    {"id": "place", "name": "PlaceGlow", "active": false},
    {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"id": "out", "name": "Out", "components": [
            {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "anchoredPosition": [100, 100], "sizeDelta": [100, 100]},
            {"type": "Image"}, {"type": "VirtualButton", "axis": "MCUD", "value": 1}]},
        {"id": "down", "name": "Down", "components": [
            {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "anchoredPosition": [300, 100], "sizeDelta": [100, 100]},
            {"type": "Image"}, {"type": "VirtualButton", "axis": "Rope", "value": 1}]},
        {"id": "help", "name": "Help", "components": [
            {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "anchoredPosition": [1000, 20], "sizeDelta": [80, 80]},
            {"type": "Image"}, {"type": "Button"}]},
        {"id": "drop", "name": "Drop", "active": false, "components": [{"type": "RectTransform"}]},
        {"id": "count", "name": "Count", "components": [{"type": "RectTransform"}, {"type": "Text", "text": "0"}]},
        {"id": "hand", "name": "Hand", "active": false, "components": [
            {"type": "RectTransform", "pivot": [0.5, 1], "sizeDelta": [60, 60]}, {"type": "Text", "text": "H"}]}]},
    {"name": "Guide", "components": [{"type": "GuidingHand", "hand": {"ref": "hand"}, "helpButton": {"ref": "help"},
        "steps": [
            {"control": {"ref": "out"}, "axis": "MCUD"},
            {"control": {"ref": "down"}, "highlight": {"ref": "ring"}, "appears": {"ref": "drop"}},
            {"control": {"path": "Load"}, "highlight": {"ref": "place"}, "changes": {"ref": "count"}}]}]}]})";

// Loads GuideScene and runs one frame, so a test begins with step 0 current and the hand already
// on Out. The three steps end in different ways: step 0 by the axis MCUD, step 1 by Drop becoming
// active, step 2 by the text of Count changing.
class GuidingHandTest : public ::testing::Test {
protected:
    GuidingHandTest() {
        world.writeScene("Guide", GuideScene);
        EXPECT_TRUE(world.scenes().loadNow("Guide")) << world.logText();
        // Taken after the load, since the component comes with the scene. The frame that follows
        // lets the guide show its hand before a test looks for it.
        guide = world.findComponent<game::GuidingHand>();
        world.step();
    }
    platform::Input& input() { return world.system<platform::Input>(); }
    // Drop starts inactive, so a path search would give null; the guide's own reference reaches it
    // in either state.
    platform::SceneObject& dropButton() { return *guide->steps[1].appears; }
    platform::SceneObject* hand() { return world.find("Canvas/Hand"); }
    // The hand is 60 x 60 with its pivot in the middle of the bottom edge, so the tip lies 30
    // below the centre. Over Out, which spans 100 to 200 both ways, the hand covers x 120 to 180
    // and y 90 to 150; its centre (150, 120) gives the tip (150, 150). The 30 must follow
    // sizeDelta in GuideScene, and the hand must be shown, since hand() is dereferenced.
    glm::vec2 fingertip() { return platform::RectTransform::screenRectOf(*hand()).center() + glm::vec2(0, 30); }
    glm::vec2 centreOf(const char* path) { return platform::RectTransform::screenRectOf(*world.find(path)).center(); }
    // Leaves the pointer down after one frame, so a test can read an axis while the control is
    // held; release() is the other half.
    void press(glm::vec2 at) {
        input().pointerDown(at);
        world.step();
    }
    void release(glm::vec2 at) {
        input().pointerUp(at);
        world.step(2);
    }

    TestWorld world;
    game::GuidingHand* guide = nullptr;
};

TEST_F(GuidingHandTest, PointsAtEachStepsControlUntilThatStepIsDone) {
    ASSERT_NE(hand(), nullptr) << "shown on the first step";
    EXPECT_EQ(fingertip(), centreOf("Canvas/Out"));
    // Thirty frames without input show that time alone does not finish a step.
    world.step(30);
    EXPECT_EQ(guide->currentStep(), 0u) << "waits for the player";

    // Out feeds 1 into MCUD while it is held, and that is the axis step 0 waits for.
    press(centreOf("Canvas/Out"));
    release(centreOf("Canvas/Out"));
    EXPECT_EQ(guide->currentStep(), 1u);
    EXPECT_EQ(fingertip(), centreOf("Canvas/Down"));
    // Ring is inactive in the scene, so finding it at all means the guide has switched it on.
    EXPECT_NE(world.find("Ring"), nullptr) << "the step's target is highlighted";

    // Down is not touched here: step 1 names Drop under "appears", and Drop becoming active is
    // enough to finish it.
    dropButton().setActive(true);  // a load is on the hook
    world.step();
    EXPECT_EQ(guide->currentStep(), 2u);
    EXPECT_EQ(world.find("Ring"), nullptr) << "a done step's highlight goes";
    ASSERT_NE(world.find("PlaceGlow"), nullptr);
    ASSERT_NE(hand(), nullptr) << "a world object is pointed at where it is seen";
    // Load has no RectTransform, so its place on screen comes from the camera. The camera stands
    // at (0, 2, -10) unturned and Load at the origin: no sideways offset gives the middle column,
    // x 640, and lying 2 below the eye puts it under the middle row, y 360.
    const glm::vec2 tip = fingertip();
    EXPECT_NEAR(tip.x, 640, 1) << "the load is straight ahead of the camera";
    EXPECT_GT(tip.y, 360) << "and below its eye";

    // Step 2 watches Count for a change, here from "0" to "1". As the last step it leaves
    // currentStep() empty, and the hand and the highlight go with it.
    world.find("Canvas/Count")->getComponent<platform::Text>()->text = "1";
    world.step();
    EXPECT_FALSE(guide->currentStep().has_value());
    EXPECT_EQ(hand(), nullptr);
    EXPECT_EQ(world.find("PlaceGlow"), nullptr);
    EXPECT_TRUE(world.errors().empty()) << world.logText();
}

TEST_F(GuidingHandTest, NeverTakesAPressFromTheControlUnderIt) {
    // Ten above the tip is (150, 140), a point inside both the hand (y 90 to 150) and Out (y 100
    // to 200), so the two compete for the press.
    const glm::vec2 onTheHand = fingertip() - glm::vec2(0, 10);
    press(onTheHand);
    // Read before the release, while the control is still held and feeding its axis.
    EXPECT_EQ(input().axis("MCUD"), 1) << "the press on the hand reaches the Out control under it";
    release(onTheHand);
}

TEST_F(GuidingHandTest, AKeyDoesTheStepAsTheControlWould) {
    // Sets the axis from a source called "keys" with no pointer involved: the step goes by the
    // value of the axis, not by a touch on Out.
    input().setAxis("keys", "MCUD", 1);
    world.step();
    EXPECT_EQ(guide->currentStep(), 1u);
}

TEST_F(GuidingHandTest, TheHelpButtonStartsItOver) {
    // Plays the guide to its end with a frame for each step: the axis, then Drop, then the count.
    input().setAxis("keys", "MCUD", 1);
    world.step();
    // Lets go of the axis so that MCUD no longer holds 1 when the guide starts over at the step
    // which waits for it.
    input().releaseSource("keys");
    dropButton().setActive(true);
    world.step();
    world.find("Canvas/Count")->getComponent<platform::Text>()->text = "1";
    world.step();
    ASSERT_FALSE(guide->currentStep().has_value());

    // Step 1 waits for Drop to appear, so it is hidden again to put the scene back as a new round
    // expects it.
    dropButton().setActive(false);
    press(centreOf("Canvas/Help"));
    release(centreOf("Canvas/Help"));
    EXPECT_EQ(guide->currentStep(), 0u);
    ASSERT_NE(hand(), nullptr);
    EXPECT_EQ(fingertip(), centreOf("Canvas/Out"));
}

TEST_F(GuidingHandTest, HidesWhileTheGameIsPaused) {
    // Frames still run at time scale 0, which is how the guide gets to hide the hand; scale 1
    // brings it back without the help button.
    world.clock().setTimeScale(0);
    world.step();
    EXPECT_EQ(hand(), nullptr);
    world.clock().setTimeScale(1);
    world.step();
    EXPECT_NE(hand(), nullptr);
}

// Two kinds of bad data: a step that nothing can finish, and a guide without a hand. Both scenes
// still load, and the fault is told in the log.
TEST(GuidingHand, BadGuideDataIsToldOnceAndWhere) {
    TestWorld world;
    world.writeScene("Bad", R"({"objects": [
        {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
            {"id": "c", "name": "Control", "components": [{"type": "RectTransform"}]},
            {"id": "hand", "name": "Hand", "components": [{"type": "RectTransform"}]}]},
        {"name": "Guide", "components": [{"type": "GuidingHand", "hand": {"ref": "hand"},
            "steps": [{"control": {"ref": "c"}}, {"control": {"ref": "c"}, "axis": "Rope"}]}]}]})");
    ASSERT_TRUE(world.scenes().loadNow("Bad")) << world.logText();
    world.step();
    // The log counts steps from 1 and currentStep() from 0. The first entry has a plain control,
    // with no button, axis, "appears" or "changes", so it is "step 1" in the message and is passed
    // over, leaving index 1 current.
    EXPECT_TRUE(world.logged("GuidingHand on Guide: step 1 names no way to be done")) << world.logText();
    EXPECT_EQ(world.findComponent<game::GuidingHand>()->currentStep(), 1u);

    world.writeScene("NoHand", R"({"objects": [{"id": "c", "name": "Control"},
        {"name": "Guide", "components": [{"type": "GuidingHand", "steps": [{"control": {"ref": "c"}, "axis": "Rope"}]}]}]})");
    ASSERT_TRUE(world.scenes().loadNow("NoHand")) << world.logText();
    // Taken after the load, so the error told at creation is already counted; the three frames
    // that follow must add none.
    const auto errorsBefore = world.errors().size();
    world.step(3);
    EXPECT_TRUE(world.logged("GuidingHand on Guide has no hand to show")) << world.logText();
    EXPECT_EQ(world.errors().size(), errorsBefore) << "told once, at creation" << world.logText();
}

// The step names just its control. That control carries a Button, so its click is what finishes
// the step and no axis is needed.
TEST(GuidingHand, AButtonStepIsDoneByItsClick) {
    TestWorld world;
    world.writeScene("Pour", R"({"objects": [
        {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
            {"id": "pour", "name": "Pour", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"}]},
            {"id": "hand", "name": "Hand", "components": [{"type": "RectTransform"}]}]},
        {"name": "Guide", "components": [{"type": "GuidingHand", "hand": {"ref": "hand"},
            "steps": [{"control": {"ref": "pour"}}]}]}]})");
    ASSERT_TRUE(world.scenes().loadNow("Pour")) << world.logText();
    world.step();
    auto* guide = world.findComponent<game::GuidingHand>();
    ASSERT_EQ(guide->currentStep(), 0u);
    // Presses the button directly, without a pointer; the guide takes the click into account by
    // the end of the next frame.
    world.find("Canvas/Pour")->getComponent<platform::Button>()->press();
    world.step();
    EXPECT_FALSE(guide->currentStep().has_value());
    EXPECT_TRUE(world.errors().empty()) << world.logText();
}

// A control in the top row, right under a notch: the hand, its shadow included, slides down
// into the canvas rather than under the notch, and its fingertip stays on the control.
TEST(GuidingHand, StaysInsideTheCanvasClearOfANotch) {
    TestWorld world;
    // The second inset is the top one, as the check on usable.y below shows.
    world.device().setSafeAreaInsets({0, 50, 0, 0});
    world.writeScene("Top", R"({"objects": [
        {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
            {"id": "mission", "name": "Mission", "components": [
                {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "sizeDelta": [100, 100]},
                {"type": "Image"}, {"type": "Button"}]},
            {"id": "hand", "name": "Hand", "components": [
                {"type": "RectTransform", "pivot": [0.5, 1], "sizeDelta": [60, 60]}, {"type": "Text", "text": "H"}],
             "children": [{"name": "Shadow", "components": [
                {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0], "anchoredPosition": [-5, -5]},
                {"type": "Text", "text": "H"}]}]}]},
        {"name": "Guide", "components": [{"type": "GuidingHand", "hand": {"ref": "hand"}, "steps": [{"control": {"ref": "mission"}}]}]}]})");
    ASSERT_TRUE(world.scenes().loadNow("Top")) << world.logText();
    world.step();
    const platform::Rect usable = platform::Canvas::screenRect(world.device());
    ASSERT_EQ(usable.y, 50);
    // At one pixel per canvas unit, Mission spans y 50 to 150 and its centre is (50, 100). A hand
    // with its tip there would cover y 40 to 100, and its shadow, 5 further up and left, would
    // start at y 35. Clearing the notch at 50 therefore takes a slide of 15, set by the shadow and
    // not by the hand alone, which moves the tip to y 115, still on Mission.
    for (const char* part : {"Canvas/Hand", "Canvas/Hand/Shadow"}) {
        SCOPED_TRACE(part);
        const platform::SceneObject* drawn = world.find(part);
        ASSERT_NE(drawn, nullptr);
        const platform::Rect rect = platform::RectTransform::screenRectOf(*drawn);
        EXPECT_GE(rect.x, usable.x - 0.01f);
        EXPECT_GE(rect.y, usable.y - 0.01f);
    }
    const platform::Rect hand = platform::RectTransform::screenRectOf(*world.find("Canvas/Hand"));
    // Tests the middle of the hand's bottom edge, one pixel up so that the point lies inside the
    // hand.
    EXPECT_TRUE(platform::RectTransform::screenRectOf(*world.find("Canvas/Mission"))
                    .contains({hand.x + hand.width / 2, hand.y + hand.height - 1}));
}

// The shipped excavator level, as a first-time player meets it: the hand waits on MISSION, then
// moves to the controls one at a time as each is used.
TEST(GuidingHand, TheShippedExcavatorLevelLeadsFromTheMissionButtonThroughItsControls) {
    TestWorld world;
    ASSERT_TRUE(testing_support::loadShippedGamePlay(world, 5)) << world.logText();
    // True when both objects are shown and a point on the hand's centre line, nine tenths of the
    // way down, falls on the control. Working in proportions keeps it free of the shipped hand's
    // size: a hand 60 high is tested at 54. Hidden objects give false, so a failed check can also
    // mean that the hand is not up.
    const auto fingertipOn = [&](const char* control) {
        const platform::SceneObject* hand = world.find("Levels/Level5/Canvas/GuideHand");
        const platform::SceneObject* target = world.find(std::string("Levels/Level5/Canvas/") + control);
        if (!hand || !target) return false;
        const platform::Rect rect = platform::RectTransform::screenRectOf(*hand);
        return platform::RectTransform::screenRectOf(*target).contains({rect.x + rect.width / 2, rect.y + rect.height * 0.9f});
    };
    // The briefing is closed first; the hand is looked for on the mission button after that.
    world.find("Canvas/Briefing/btnCloseBriefing")->getComponent<platform::Button>()->press();
    world.step();
    EXPECT_TRUE(fingertipOn("Hud/Btnmission"));
    world.find("Levels/Level5/Canvas/Hud/Btnmission")->getComponent<platform::Button>()->press();
    world.step();
    EXPECT_TRUE(fingertipOn("ExcavatorControls/TurnRight"));
    auto& input = world.system<platform::Input>();
    // TurnRight is used through a real pointer press at its centre, held for one frame and then
    // let go, so the control itself has to feed the guide.
    const glm::vec2 turn = platform::RectTransform::screenRectOf(*world.find("Levels/Level5/Canvas/ExcavatorControls/TurnRight")).center();
    input.pointerDown(turn);
    world.step();
    input.pointerUp(turn);
    world.step();
    EXPECT_TRUE(fingertipOn("ExcavatorControls/BoomDown"));
    EXPECT_NE(world.find("Levels/Level5/BuildingGlow"), nullptr) << "the building is lit while the controls are shown";
    EXPECT_TRUE(world.errors().empty()) << world.logText();
}

}  // namespace
