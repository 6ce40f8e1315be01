/*
 * Checks that on-screen controls turn touches into axis values, with two fingers able to hold two
 * controls apart from one another. The fixture builds a canvas with two image-backed buttons that
 * split its width, and the tests feed pointer and finger events straight into the world's Input. A
 * world step carries those events to the buttons and axes, so one comes between feeding an event
 * and reading its effect.
 */
#include <gtest/gtest.h>

#include "platform/core/engine/SceneObject.h"
#include "platform/services/input/Input.h"
#include "platform/services/input/VirtualButton.h"
#include "platform/frontend/ui/Canvas.h"
#include "platform/frontend/ui/Image.h"
#include "platform/frontend/ui/RectTransform.h"
#include "support/TestWorld.h"

using namespace platform;

namespace {

// Two on-screen controls side by side: "Left" holds MCLR at -1, "Right" holds MCUD at +1.
class VirtualControls : public ::testing::Test {
protected:
    VirtualControls() {
        SceneObject& canvas = world.createObject("Canvas");
        canvas.addComponent<Canvas>();
        left = &control(canvas, "Left", 0, 0.5f, "MCLR", -1);
        right = &control(canvas, "Right", 0.5f, 1, "MCUD", 1);
    }
    VirtualButton& control(SceneObject& canvas, const std::string& name, float x0, float x1, const std::string& axis,
                           float value) {
        // The object hangs under the canvas, so its anchors are fractions of the canvas: 0 to 0.5
        // is the left half, 0.5 to 1 the right. A zero sizeDelta adds nothing to the anchored
        // area, so the controls meet without overlapping.
        SceneObject& object = world.createObject(name, &canvas.transform());
        auto& rect = object.addComponent<RectTransform>();
        rect.anchorMin = {x0, 0};
        rect.anchorMax = {x1, 1};
        rect.sizeDelta = {0, 0};
        object.addComponent<Image>();
        auto& button = object.addComponent<VirtualButton>();
        button.axis = axis;
        button.value.value = value;
        return button;
    }
    Input& input() { return world.system<Input>(); }

    testing_support::TestWorld world;
    VirtualButton* left = nullptr;
    VirtualButton* right = nullptr;
};

TEST_F(VirtualControls, TwoFingersHoldTwoControlsAndEachLetsGoOnItsOwn) {
    input().pointerDown({100, 300});
    input().fingerDown(2, {1000, 300});
    world.step();
    EXPECT_EQ(input().axis("MCLR"), -1);
    EXPECT_EQ(input().axis("MCUD"), 1);

    input().fingerUp(2);
    world.step();
    EXPECT_EQ(input().axis("MCUD"), 0);
    EXPECT_EQ(input().axis("MCLR"), -1) << "the first finger still holds its control";

    input().pointerUp({100, 300});
    world.step();
    EXPECT_EQ(input().axis("MCLR"), 0);
    EXPECT_FALSE(left->pressed());
}

TEST_F(VirtualControls, FocusLossLetsGoOfEveryFinger) {
    input().fingerDown(5, {1000, 300});
    world.step();
    // Without a press here, the zero read after the release would prove nothing.
    ASSERT_TRUE(right->pressed());
    input().releaseAll();
    world.step();
    EXPECT_EQ(input().axis("MCUD"), 0);
    EXPECT_FALSE(right->pressed());
    // No step runs between the finger and the block, so a single step meets both.
    input().fingerDown(6, {20, 20});
    input().setBlocked(true);
    world.step();
    EXPECT_FALSE(left->pressed()) << "a blocked input drops a finger fed before the block";
}

}  // namespace
