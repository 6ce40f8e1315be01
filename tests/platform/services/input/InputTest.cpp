/*
 * Tests the input state from its sources to what the game reads. Keys, pointer and named axis
 * sources feed Input; presses and releases of keys and pointer show up with the next frame, while
 * axis values set directly, and releaseAll(), take effect at once. On top of this come the
 * on-screen buttons loaded from a scene, the parsing of axis bindings with their dead zone, and
 * the translation of SDL events. Whether a test steps the world before a check is therefore part
 * of what it tests.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <SDL.h>

#include <functional>

#include <nlohmann/json.hpp>

#include "platform/core/engine/SceneObject.h"
#include "platform/services/input/Input.h"
#include "platform/services/input/SdlInput.h"
#include "platform/services/input/VirtualButton.h"
#include "platform/core/scene/SceneManager.h"
#include "platform/core/settings/Settings.h"
#include "support/TestWorld.h"

using namespace platform;
using testing::HasSubstr;
using testing_support::TestWorld;

namespace {

class InputTest : public ::testing::Test {
protected:
    Input& input() { return world.system<Input>(); }
    TestWorld world;
};

TEST_F(InputTest, SourcesCombineByLargestValueAndOppositesCancel) {
    struct Case {
        float a, b, expected;
    };
    // The value further from zero wins, so -0.3 beats 0.2. Equal opposites give 0, and 2 is cut to
    // 1.
    for (const Case& c : {Case{1, -1, 0}, Case{1, 0.5f, 1}, Case{-0.3f, 0.2f, -0.3f}, Case{0, 0, 0}, Case{2, 0, 1}}) {
        // A source has one value per axis, so setting it again replaces that of the previous case.
        input().setAxis("a", "MCLR", c.a);
        input().setAxis("b", "MCLR", c.b);
        EXPECT_FLOAT_EQ(input().axis("MCLR"), c.expected) << c.a << " and " << c.b;
    }
    input().setAxis("a", "MCLR", 1);
    input().setAxis("b", "MCLR", 0.5f);
    // Drops what "a" contributed, and the 0.5 of "b" comes through again.
    input().releaseSource("a");
    EXPECT_FLOAT_EQ(input().axis("MCLR"), 0.5f);
    input().releaseAll();
    EXPECT_EQ(input().axis("MCLR"), 0);
    EXPECT_EQ(input().axis("Nothing"), 0);
}

TEST_F(InputTest, AKeyPressIsDownInOneFrameOnlyEvenWhenReleasedAtOnce) {
    input().pressKey(KeyCode::Space);
    // The release arrives before the frame has seen the press. It is put off by a frame, so Space
    // counts as held in the first frame and is gone in the second.
    input().releaseKey(KeyCode::Space);
    input().pressKey(KeyCode::Return);
    world.step();
    EXPECT_TRUE(input().keyDown(KeyCode::Space));
    EXPECT_TRUE(input().keyHeld(KeyCode::Space));
    EXPECT_TRUE(input().keyDown(KeyCode::Return));
    world.step();
    EXPECT_FALSE(input().keyDown(KeyCode::Space));
    EXPECT_FALSE(input().keyHeld(KeyCode::Space));
    EXPECT_FALSE(input().keyDown(KeyCode::Return));
    EXPECT_TRUE(input().keyHeld(KeyCode::Return));
    input().releaseAll();
    EXPECT_FALSE(input().keyHeld(KeyCode::Return));
}

TEST_F(InputTest, KeyboardBindingsGiveWholeValuesAndBothDirectionsCancel) {
    // Loads the key bindings from the settings; the key presses below reach the axis through them.
    input().configure(world.settings());
    input().pressKey(KeyCode::LeftArrow);
    world.step();
    EXPECT_EQ(input().axis("MCLR"), -1);
    input().pressKey('d');
    world.step();
    // The left arrow is still held, so -1 and 1 cancel. Letting it go leaves the 1 of 'd'.
    EXPECT_EQ(input().axis("MCLR"), 0);
    input().releaseKey(KeyCode::LeftArrow);
    world.step();
    EXPECT_EQ(input().axis("MCLR"), 1);
}

// One machine's controls never share a key: the crane's trolley key leaves its hook alone.
TEST_F(InputTest, TheCranesTrolleyAndRopeKeysAreApart) {
    input().configure(world.settings());
    const struct {
        int key;
        float trolley, rope;
    } cases[] = {{'w', -1, 0}, {'s', 1, 0}, {'e', 0, 1}, {'q', 0, -1}};
    // Both axes are read for each key, so a key bound to the two of them would fail.
    for (const auto& c : cases) {
        input().pressKey(c.key);
        world.step();
        EXPECT_EQ(input().axis("MCUD"), c.trolley) << static_cast<char>(c.key);
        EXPECT_EQ(input().axis("Rope"), c.rope) << static_cast<char>(c.key);
        input().releaseKey(c.key);
        // Lets the release take effect before the next key, which would otherwise mix with this
        // one.
        world.step();
    }
}

// What keeps a windowed run at its full frame rate without a single event coming.
TEST_F(InputTest, AnythingHeldUntilEveryKeyPointerAndAxisLetsGo) {
    const struct {
        const char* what;
        std::function<void(Input&)> press, release;
    } cases[] = {
        {"key", [](Input& in) { in.pressKey(KeyCode::Space); }, [](Input& in) { in.releaseKey(KeyCode::Space); }},
        {"pointer", [](Input& in) { in.pointerDown({5, 5}); }, [](Input& in) { in.pointerUp({5, 5}); }},
        {"stick", [](Input& in) { in.setAxis("pad", "MCFB", 0.4f); }, [](Input& in) { in.setAxis("pad", "MCFB", 0); }},
        {"cancelled pointer", [](Input& in) { in.pointerDown({5, 5}); }, [](Input& in) { in.cancelPointer(); }},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(input().anythingHeld()) << c.what;
        c.press(input());
        // No new input comes in these frames, so the answer has to rest on what is held and not on
        // recent events.
        world.step(3);
        EXPECT_TRUE(input().anythingHeld()) << c.what;
        c.release(input());
        world.step();
        EXPECT_FALSE(input().anythingHeld()) << c.what << ", released";
    }
}

TEST_F(InputTest, TapShorterThanAFrameIsPressedThenReleased) {
    input().pointerDown({10, 20});
    input().pointerUp({10, 20});
    // The tap is spread over two frames: pressed and held in the first, released in the second,
    // and no touch left in the third.
    world.step();
    EXPECT_TRUE(input().pointerPressedThisFrame());
    EXPECT_TRUE(input().pointerHeld());
    ASSERT_EQ(input().touchCount(), 1);
    EXPECT_EQ(input().firstTouch()->phase, TouchPhase::Began);
    world.step();
    EXPECT_TRUE(input().pointerReleasedThisFrame());
    EXPECT_FALSE(input().pointerHeld());
    EXPECT_EQ(input().firstTouch()->phase, TouchPhase::Ended);
    world.step();
    EXPECT_EQ(input().touchCount(), 0);
}

// Adds a scene with two on-screen buttons to the input fixture: one drives an axis, the other a
// key. Key 55 is the character code of '7', which the tests read as KeyCode::Alpha7.
class VirtualButtons : public InputTest {
protected:
    VirtualButtons() {
        world.writeScene("Controls", R"({"scene": "Controls", "objects": [
            {"name": "Left", "components": [{"type": "VirtualButton", "axis": "MCLR", "value": -1}]},
            {"name": "Slow", "components": [{"type": "VirtualButton", "key": 55}]}]})");
        // An EXPECT, because GoogleTest's ASSERT macros cannot be used in a constructor.
        EXPECT_TRUE(world.scenes().loadNow("Controls"));
        left = world.find("Left")->getComponent<VirtualButton>();
        slow = world.find("Slow")->getComponent<VirtualButton>();
    }
    VirtualButton* left = nullptr;
    VirtualButton* slow = nullptr;
};

TEST_F(VirtualButtons, HoldWhilePressedAndLetGoOnEveryWayOut) {
    left->press();
    slow->press();
    // Another source pushes the same way as the button, and the axis still stays at -1 instead of
    // adding up.
    input().setAxis("keys", "MCLR", -1);
    world.step();
    EXPECT_EQ(input().axis("MCLR"), -1);
    EXPECT_TRUE(input().keyDown(KeyCode::Alpha7));
    input().releaseSource("keys");
    left->release();
    // No frame is needed for this: an axis follows its button at once.
    EXPECT_EQ(input().axis("MCLR"), 0);

    left->press();
    // Cancelling the pointer must let go of both buttons. The slow one has been pressed since the
    // start of the test, so its key has to end here as well.
    input().cancelPointer();
    world.step();
    EXPECT_EQ(input().axis("MCLR"), 0);
    EXPECT_FALSE(input().keyHeld(KeyCode::Alpha7));

    left->press();
    left->setEnabled(false);
    EXPECT_EQ(input().axis("MCLR"), 0);

    left->setEnabled(true);
    left->press();
    // The button has to notice that its input was taken away. If it still thought itself pressed,
    // its state would no longer match the axis.
    input().releaseAll();
    EXPECT_EQ(input().axis("MCLR"), 0);
    EXPECT_FALSE(left->pressed());
    left->press();
    EXPECT_EQ(input().axis("MCLR"), -1);
}

TEST_F(VirtualButtons, ValueOtherThanPlusOrMinusOneFailsTheLoad) {
    world.writeScene("Bad", R"({"scene": "Bad", "objects": [
        {"name": "Half", "components": [{"type": "VirtualButton", "axis": "MCLR", "value": 0.5}]}]})");
    EXPECT_FALSE(world.scenes().loadNow("Bad"));
    ASSERT_EQ(world.errors().size(), 1u);
    EXPECT_THAT(world.errors()[0], HasSubstr("Half"));
    EXPECT_THAT(world.errors()[0], HasSubstr("value"));
    EXPECT_THAT(world.errors()[0], HasSubstr("expected 1 or -1"));
}

TEST(InputBindings, StickValuesCutTheDeadZoneAndStretchTheRest) {
    // The minus sign in "-LeftY" flips the stick, and 0.2 is the dead zone.
    const InputBindings bindings = InputBindings::parse(nlohmann::json::parse(R"({"MCUD": {"stick": "-LeftY"}})"), 0.2);
    const AxisBinding& flipped = bindings.axes().front();
    struct Case {
        float raw, expected;
    };
    // The range from 0.2 to 1 is stretched to 0 to 1: (0.6 - 0.2) / 0.8 = 0.5, then flipped to
    // -0.5. Raw values beyond 1 are cut, so -1.2 gives 1.
    for (const Case& c : {Case{0.1f, 0}, Case{0.2f, 0}, Case{0.6f, -0.5f}, Case{-0.6f, 0.5f}, Case{1, -1}, Case{-1.2f, 1}})
        EXPECT_NEAR(bindings.stickValue(flipped, c.raw), c.expected, 1e-6) << c.raw;
    const InputBindings snapping =
        InputBindings::parse(nlohmann::json::parse(R"({"MCLR": {"stick": "LeftX"}})"), 0.2, 0.9);
    const AxisBinding& plain = snapping.axes().front();
    // 0.9f lies slightly below the double 0.9 and is still stretched: 0.7 / 0.8 = 0.875. From
    // there on the stick counts as fully pushed, so 0.92 gives 1 and not 0.9.
    for (const Case& c : {Case{0.6f, 0.5f}, Case{0.9f, 0.875f}, Case{0.92f, 1}, Case{-0.95f, -1}})
        EXPECT_NEAR(snapping.stickValue(plain, c.raw), c.expected, 1e-6) << "full deflection from 0.9: " << c.raw;
    // The point of full deflection may not be 0, which is below the dead zone.
    EXPECT_THROW(InputBindings::parse(nlohmann::json::object(), 0.2, 0), InputBindingError);
}

TEST(InputBindings, BadBindingsNameTheAxisMemberAndValue) {
    struct Case {
        const char* json;
        const char* message;
    };
    // The message walks from the setting to the axis, the member and the offending value, so a
    // user can find the place in a long binding list.
    for (const Case& c : {
             Case{R"({"MCLR": {"negative": ["Foo"]}})", "input.bindings: MCLR.negative: unknown key 'Foo'"},
             Case{R"({"MCLR": {"stick": "Middle"}})", "input.bindings: MCLR.stick: unknown stick 'Middle'"},
             Case{R"({"MCLR": {"padPositive": ["Z"]}})", "input.bindings: MCLR.padPositive: unknown pad button 'Z'"},
             Case{R"({"MCLR": {"keys": []}})", "input.bindings: MCLR.keys: unknown member"},
             Case{R"({"MCLR": 3})", "input.bindings: MCLR: expected an object"},
         }) {
        try {
            InputBindings::parse(nlohmann::json::parse(c.json), 0.2);
            ADD_FAILURE() << c.json;
        } catch (const InputBindingError& error) {
            EXPECT_THAT(error.what(), HasSubstr(c.message));
        }
    }
    // A dead zone of 1 would leave no range to stretch.
    EXPECT_THROW(InputBindings::parse(nlohmann::json::object(), 1.0), InputBindingError);
}

TEST(InputBindings, SettingsTakeBindingsAsAJsonObject) {
    Settings settings;
    Input::declareSettings(settings);
    // The text after the first "=" is read as JSON. Below, [1] is valid JSON but not an object,
    // and {oops is not JSON; both are refused.
    settings.set(R"(input.bindings={"Lift": {"positive": ["Space"]}})");
    EXPECT_TRUE(settings.getJson("input.bindings").contains("Lift"));
    EXPECT_THROW(settings.set("input.bindings=[1]"), SettingsError);
    EXPECT_THROW(settings.set("input.bindings={oops"), SettingsError);
}

TEST_F(InputTest, SdlEventsFeedKeysAndFocusLossReleasesEverything) {
    SdlInput sdl(input(), world.device());
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = SDLK_7;
    sdl.handle(event);
    world.step();
    EXPECT_TRUE(input().keyDown(KeyCode::Alpha7));
    // The event is still a key press; just the key changes.
    event.key.keysym.sym = SDLK_AC_BACK;
    sdl.handle(event);
    world.step();
    EXPECT_TRUE(input().keyDown(KeyCode::Escape)) << "the system's back request is the back action";
    input().setAxis("pad0.stick", "MCLR", 0.4f);
    // SDL_Event is a union, so the key's data is cleared before the window fields are filled in.
    event = {};
    event.type = SDL_WINDOWEVENT;
    event.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    sdl.handle(event);
    // Checked without a step: losing the focus releases keys at once, and axis values from other
    // sources such as the pad with them.
    EXPECT_FALSE(input().keyHeld(KeyCode::Alpha7));
    EXPECT_EQ(input().axis("MCLR"), 0);
}

TEST_F(InputTest, TheLastDeviceFollowsEachPressNotEachRelease) {
    SdlInput sdl(input(), world.device());
    EXPECT_EQ(input().lastDevice(), InputDevice::Touch) << "before any press";
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_w;
    SDL_Event mouse{};
    mouse.type = SDL_MOUSEBUTTONDOWN;
    mouse.button.button = SDL_BUTTON_LEFT;
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.fingerId = 3;
    SDL_Event mouseUp = mouse;
    mouseUp.type = SDL_MOUSEBUTTONUP;
    struct Case {
        const char* what;
        SDL_Event event;
        InputDevice expected;
    };
    // The order matters, because a case starts with the device left by the one before. The mouse
    // release comes after the finger, so the device must stay Touch; a release that counted would
    // turn it to Mouse.
    for (const Case& c : {Case{"a key", key, InputDevice::Keyboard}, Case{"the mouse", mouse, InputDevice::Mouse},
                          Case{"a key again", key, InputDevice::Keyboard}, Case{"a finger", finger, InputDevice::Touch},
                          Case{"a mouse release", mouseUp, InputDevice::Touch}}) {
        sdl.handle(c.event);
        world.step();
        EXPECT_EQ(input().lastDevice(), c.expected) << c.what;
    }
    input().usedDevice(InputDevice::Gamepad);
    EXPECT_EQ(input().lastDevice(), InputDevice::Gamepad);
    input().setBlocked(true);
    input().pressKey(KeyCode::Space);
    EXPECT_EQ(input().lastDevice(), InputDevice::Gamepad) << "a press dropped while blocked tells nothing";
}

}  // namespace
