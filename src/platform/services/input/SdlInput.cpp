/*
 * Translates SDL events into calls on Input and carries rumble requests back to the open pads.
 * handle() sorts events by type: keys are passed on as game key codes, pad events are matched to
 * an open pad by instance id, and what it does not name itself goes to pointer(). Pad sticks and
 * buttons become axis values here, through the bindings held by Input. The object is registered as
 * the rumble output for its whole life, so the Input must outlive it.
 */
#include "platform/services/input/SdlInput.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <SDL.h>

#include "platform/services/device/Device.h"
#include "platform/services/input/Input.h"

namespace platform {

namespace {

constexpr float StickRange = 32767.0f;

// The arrows need cases of their own because SDL gives keys without a character codes far above
// 127. Keys that match nothing here, such as Shift, yield no code and are ignored by key().
std::optional<int> gameKeyCode(SDL_Keycode key) {
    switch (key) {
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        // The system's back request, as a phone's back button sends it.
        case SDLK_AC_BACK: return KeyCode::Escape;
        default: break;
    }
    // SDL numbers F1 to F12 in one run, as the game does, so an offset is enough: F5 becomes 282 +
    // 4 = 286.
    if (key >= SDLK_F1 && key <= SDLK_F12) return KeyCode::F1 + static_cast<int>(key - SDLK_F1);
    // SDL names the printable keys, Return, Escape, Tab and Backspace by their characters,
    // as the game does.
    if (key > 0 && key < 128) return static_cast<int>(key);
    return std::nullopt;
}

std::optional<GamepadButton> gameButton(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A: return GamepadButton::A;
        case SDL_CONTROLLER_BUTTON_B: return GamepadButton::B;
        case SDL_CONTROLLER_BUTTON_X: return GamepadButton::X;
        case SDL_CONTROLLER_BUTTON_Y: return GamepadButton::Y;
        case SDL_CONTROLLER_BUTTON_BACK: return GamepadButton::Back;
        case SDL_CONTROLLER_BUTTON_START: return GamepadButton::Start;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return GamepadButton::LeftShoulder;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return GamepadButton::RightShoulder;
        case SDL_CONTROLLER_BUTTON_LEFTSTICK: return GamepadButton::LeftStick;
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return GamepadButton::RightStick;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return GamepadButton::DpadUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return GamepadButton::DpadDown;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return GamepadButton::DpadLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return GamepadButton::DpadRight;
        default: return std::nullopt;
    }
}

// SDL reports triggers from 0 upward, so a binding to one drives its axis in a single direction,
// chosen by stickSign.
std::optional<GamepadStick> gameStick(Uint8 axis) {
    switch (axis) {
        case SDL_CONTROLLER_AXIS_LEFTX: return GamepadStick::LeftX;
        case SDL_CONTROLLER_AXIS_LEFTY: return GamepadStick::LeftY;
        case SDL_CONTROLLER_AXIS_RIGHTX: return GamepadStick::RightX;
        case SDL_CONTROLLER_AXIS_RIGHTY: return GamepadStick::RightY;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT: return GamepadStick::TriggerLeft;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: return GamepadStick::TriggerRight;
        default: return std::nullopt;
    }
}

}  // namespace

// Owns the open controller: erasing the pad from pads_ closes it.
struct SdlInput::Pad {
    SDL_GameController* controller = nullptr;
    // An event tells of one button, but an axis value depends on all that are held, so the set is
    // kept between events.
    std::set<GamepadButton> held;
    // Sticks and buttons feed as separate sources, so a stick returning to centre does not
    // overwrite the value of a button held for the same axis.
    std::string stickSource;
    std::string buttonSource;
    ~Pad() {
        if (controller) SDL_GameControllerClose(controller);
    }
};

SdlInput::SdlInput(Input& input, const Device& device) : input_(input), device_(device) { input_.setRumbleOutput(this); }

// Input keeps a plain pointer to this object, which must be cleared before the object is gone.
SdlInput::~SdlInput() { input_.setRumbleOutput(nullptr); }

// A pad without motors refuses the request; there is nothing to tell the player then.
void SdlInput::rumble(const Rumble& rumble) {
    // Clamping comes before scaling, as a larger value would wrap in 16 bits. A strength of 0.5
    // becomes 32768 of 65535.
    const auto strength = [](float value) { return static_cast<Uint16>(std::lround(std::clamp(value, 0.0f, 1.0f) * 0xFFFF)); };
    const auto milliseconds = static_cast<Uint32>(std::lround(std::max(0.0f, rumble.seconds) * 1000));
    for (const auto& [id, pad] : pads_)
        SDL_GameControllerRumble(pad->controller, strength(rumble.low), strength(rumble.high), milliseconds);
}

void SdlInput::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: return key(event);
        case SDL_CONTROLLERAXISMOTION: return padAxis(event);
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: return padButton(event);
        case SDL_CONTROLLERDEVICEADDED: return padAdded(event.cdevice.which);
        case SDL_CONTROLLERDEVICEREMOVED: return padRemoved(event.cdevice.which);
        case SDL_WINDOWEVENT:
            // The release of a key let go while another window has the focus may not arrive here,
            // so everything is released at once.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input_.releaseAll();
            return;
        case SDL_APP_WILLENTERBACKGROUND: return input_.releaseAll();
        case SDL_MOUSEWHEEL:
            // With a flipped wheel SDL reports the opposite sign; negating it keeps positive as
            // away from the player.
            return input_.scroll(static_cast<float>(event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y
                                                                                                    : event.wheel.y));
        default: return pointer(event);
    }
}

void SdlInput::key(const SDL_Event& event) {
    // SDL repeats the key-down event while a key is held; dropping the repeats keeps one hold one
    // press.
    if (event.key.repeat) return;
    auto code = gameKeyCode(event.key.keysym.sym);
    if (!code) return;
    if (event.type == SDL_KEYDOWN) input_.pressKey(*code);
    else input_.releaseKey(*code);
}

void SdlInput::padAxis(const SDL_Event& event) {
    auto pad = pads_.find(event.caxis.which);
    auto stick = gameStick(event.caxis.axis);
    if (pad == pads_.end() || !stick) return;
    // SDL's axis runs from -32768 to 32767, so the lowest value divides to slightly below -1 and
    // needs the clamp.
    const float raw = std::clamp(static_cast<float>(event.caxis.value) / StickRange, -1.0f, 1.0f);
    const InputBindings& bindings = input_.bindings();
    for (const AxisBinding& binding : bindings.axes()) {
        // A binding without a stick also differs and is skipped. The loop goes on after a match
        // because several axes may share a stick.
        if (binding.stick != stick) continue;
        const float value = bindings.stickValue(binding, raw);
        // A stick resting inside its dead zone must not count as use of the pad. The zero is still
        // fed below, since it brings the axis back to rest.
        if (value != 0) input_.usedDevice(InputDevice::Gamepad);
        input_.setAxis(pad->second->stickSource, binding.axis, value);
    }
}

void SdlInput::padButton(const SDL_Event& event) {
    auto pad = pads_.find(event.cbutton.which);
    auto button = gameButton(event.cbutton.button);
    if (pad == pads_.end() || !button) return;
    Pad& held = *pad->second;
    const bool down = event.type == SDL_CONTROLLERBUTTONDOWN;
    if (down) held.held.insert(*button);
    else held.held.erase(*button);
    // B and Back are the pad's back action, which the game reads as Escape.
    if (*button == GamepadButton::B || *button == GamepadButton::Back) {
        if (down) input_.pressKey(KeyCode::Escape);
        else input_.releaseKey(KeyCode::Escape);
    }
    // This follows pressKey(), because a key press names a device of its own and the last one
    // named stays.
    if (down) input_.usedDevice(InputDevice::Gamepad);
    // Each axis is worked out again from the whole held set. With left and right both held an axis
    // bound to them reads 0, and letting go of left turns it to +1. The key set is empty as this
    // source speaks for the pad alone.
    for (const AxisBinding& binding : input_.bindings().axes())
        input_.setAxis(held.buttonSource, binding.axis, InputBindings::heldValue(binding, {}, held.held));
}

void SdlInput::padAdded(int deviceIndex) {
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (!controller) return;
    // The added event carries a device index, while later events for the pad carry its instance
    // id, so the pad is stored under the latter.
    const int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    auto pad = std::make_unique<Pad>();
    pad->controller = controller;
    pad->stickSource = "pad" + std::to_string(id) + ".stick";
    pad->buttonSource = "pad" + std::to_string(id) + ".buttons";
    pads_[id] = std::move(pad);
}

void SdlInput::padRemoved(int instanceId) {
    auto pad = pads_.find(instanceId);
    if (pad == pads_.end()) return;
    // Releasing comes before the erase: the source names live in the pad, and without it an axis
    // held at the moment of unplugging would stay held.
    input_.releaseSource(pad->second->stickSource);
    input_.releaseSource(pad->second->buttonSource);
    pads_.erase(pad);
}

// The left mouse button and the first finger are the pointer; SDL's mouse events made up
// from touches are skipped, the finger events carry them.
void SdlInput::pointer(const SDL_Event& event) {
    const glm::vec2 screen(static_cast<float>(device_.screenWidth()), static_cast<float>(device_.screenHeight()));
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return;
            const glm::vec2 at(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
            return event.type == SDL_MOUSEBUTTONDOWN ? input_.pointerDown(at) : input_.pointerUp(at);
        }
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) return;
            return input_.pointerMove({static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)});
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const long long id = event.tfinger.fingerId;
            // SDL gives finger positions as shares of the window, so 0.5 on a width of 1280 is
            // 640; mouse positions above are used as they come.
            const glm::vec2 at = glm::vec2(event.tfinger.x, event.tfinger.y) * screen;
            if (event.type == SDL_FINGERDOWN) {
                // finger_ holds the id of the finger acting as the pointer. While it is set,
                // further fingers are fed by their own ids.
                if (finger_) return input_.fingerDown(id, at);
                finger_ = id;
                input_.pointerDown(at);
                // Named after pointerDown() so that Touch is the last device named for this press.
                return input_.usedDevice(InputDevice::Touch);
            }
            // An empty finger_ differs from any id, so fingers still down after the pointer finger
            // lifted keep going through the finger calls.
            if (finger_ != id) {
                if (event.type == SDL_FINGERUP) input_.fingerUp(id);
                else input_.fingerMove(id, at);
                return;
            }
            if (event.type == SDL_FINGERMOTION) return input_.pointerMove(at);
            // The pointer role is free again for the next finger to go down; one that is already
            // down does not take it over.
            finger_.reset();
            return input_.pointerUp(at);
        }
        default: return;
    }
}

}  // namespace platform
