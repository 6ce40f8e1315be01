/*
 * Checks that a hint shows the wording for the input device used last. One scene holds a text with
 * three wordings, and the test reports devices to Input, steps a frame and reads the text. Two
 * more scenes cover bad data: a missing wording stops the load, while a missing Text lets the
 * scene load and logs an error.
 */
#include <gtest/gtest.h>

#include "platform/core/engine/SceneObject.h"
#include "platform/core/scene/SceneManager.h"
#include "platform/frontend/ui/Text.h"
#include "platform/services/input/Input.h"
#include "support/TestWorld.h"

namespace {

using platform::InputDevice;
using testing_support::TestWorld;

// The text starts out equal to the on-screen wording, so a first check with that wording would
// prove nothing.
constexpr const char* HintScene = R"({"objects": [
    {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "Hint", "components": [{"type": "RectTransform"}, {"type": "Text", "text": "Hold Out"},
            {"type": "DeviceHint", "texts": {"keyboard": "Hold W", "gamepad": "Push the left stick up", "onScreen": "Hold Out"}}]}]}]})";

TEST(DeviceHint, ShowsTheWordingOfTheLastDeviceAndRewordsWhenItChanges) {
    TestWorld world;
    world.writeScene("Hint", HintScene);
    ASSERT_TRUE(world.scenes().loadNow("Hint")) << world.logText();
    auto& input = world.system<platform::Input>();
    const platform::Text& text = *world.find("Canvas/Hint")->getComponent<platform::Text>();
    struct Case {
        InputDevice device;
        const char* expected;
    };
    // Mouse and Touch share the on-screen wording. The keyboard case between them makes the text
    // change each time, so a hint that stopped updating would fail.
    for (const Case& c : {Case{InputDevice::Keyboard, "Hold W"}, Case{InputDevice::Gamepad, "Push the left stick up"},
                          Case{InputDevice::Mouse, "Hold Out"}, Case{InputDevice::Keyboard, "Hold W"},
                          Case{InputDevice::Touch, "Hold Out"}}) {
        // The device is reported before the step because the hint picks up the change during a
        // frame.
        input.usedDevice(c.device);
        world.step();
        EXPECT_EQ(text.text, c.expected) << static_cast<int>(c.device);
    }
    // The last device was Touch, so the wording has to change from "Hold Out" for this to pass.
    input.pressKey('w');
    world.step();
    EXPECT_EQ(text.text, "Hold W") << "a real key press counts as the keyboard";
}

TEST(DeviceHint, AHintWithoutAllItsWordingsFailsTheLoad) {
    TestWorld world;
    world.writeScene("NoPad", R"({"objects": [{"name": "Hint", "components": [{"type": "Text"},
        {"type": "DeviceHint", "texts": {"keyboard": "Hold W", "onScreen": "Hold Out"}}]}]})");
    EXPECT_FALSE(world.scenes().loadNow("NoPad"));
    EXPECT_TRUE(world.logged("\"gamepad\" must give the hint for a gamepad")) << world.logText();
}

TEST(DeviceHint, AHintWithNothingToShowItOnIsToldOnce) {
    TestWorld world;
    world.writeScene("NoText", R"({"objects": [{"name": "Hint", "components": [
        {"type": "DeviceHint", "texts": {"keyboard": "a", "gamepad": "b", "onScreen": "c"}}]}]})");
    ASSERT_TRUE(world.scenes().loadNow("NoText"));
    // Three frames and one error: the message must not come back on each update.
    world.step(3);
    EXPECT_EQ(world.errors().size(), 1u) << world.logText();
    EXPECT_TRUE(world.logged("DeviceHint on Hint has no Text to show")) << world.logText();
}

}  // namespace
