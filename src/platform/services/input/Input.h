#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/engine/EngineSystem.h"
#include "platform/core/engine/Object.h"
#include "platform/services/input/InputBindings.h"
#include "platform/services/input/InputRecorder.h"
#include "platform/services/input/KeyCode.h"
#include "platform/services/input/Rumble.h"

namespace platform {

class Engine;

class Settings;
class VirtualButton;

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// What the player last pressed with, so help can name the controls in front of them.
enum class InputDevice { Keyboard, Gamepad, Touch, Mouse };

struct Touch {
    int fingerId = 0;
    glm::vec2 position{0};  // screen pixels, origin top left
    TouchPhase phase = TouchPhase::Began;
};

// What behaviours read of input in a frame: named axes of the on-screen virtual controls
// (-1 to +1), keys pressed this frame or held, the first touch and the pointer.
//
// Sources (keyboard, gamepad, on-screen buttons, the input script) feed it between frames;
// beginFrame() turns what they fed into this frame's state, so every behaviour sees the same
// keys and pointer for the whole frame. A release fed after a press of the same batch waits
// for the next frame, so even a tap shorter than a frame is seen pressed for one frame.
class Input : public EngineSystem {
public:
    // Made by the engine like every system; input needs nothing from it.
    explicit Input(Engine&) {}

    // ---- read by behaviours ----
    float axis(std::string_view name) const;   // 0 for an axis nothing feeds
    bool keyDown(int keyCode) const;           // went down this frame
    bool keyHeld(int keyCode) const;
    int touchCount() const;
    std::optional<Touch> firstTouch() const;
    glm::vec2 pointerPosition() const { return pointer_; }
    bool pointerHeld() const { return pointerHeld_; }
    bool pointerPressedThisFrame() const { return pointerPressed_; }
    bool pointerReleasedThisFrame() const { return pointerReleased_; }
    bool pointerCancelledThisFrame() const { return pointerCancelled_; }
    // Mouse wheel steps this frame; positive away from the player.
    float scrollThisFrame() const { return scroll_; }

    // A key, the pointer, a finger or an axis (a stick off centre) is held this frame: the
    // player is at the controls even when no event comes.
    bool anythingHeld() const;

    // The device of the last press fed (a key, the pointer, a finger; a source may name its
    // own). Touch until anything is pressed: the on-screen controls are always there.
    InputDevice lastDevice() const { return lastDevice_; }
    // For sources whose presses come through another device's feed: a pad's back button as
    // Escape, a finger as the pointer. Dropped while blocked, as the press is.
    void usedDevice(InputDevice device);

    // ---- fed by sources ----
    // Each source holds its own value per axis; the axis reads the value of largest size
    // (equal and opposite values cancel). Values are clamped to -1 ... +1.
    void setAxis(std::string_view source, std::string_view axis, float value);
    void releaseSource(std::string_view source);  // every axis of that source back to 0
    void pressKey(int keyCode);
    void releaseKey(int keyCode);
    void pointerDown(glm::vec2 position);
    void pointerMove(glm::vec2 position);
    void pointerUp(glm::vec2 position);
    void scroll(float steps);
    // The touch is gone without a release (the system took it): on-screen buttons it held let go.
    void cancelPointer();
    // Focus lost: every axis, key and touch is released so nothing stays stuck.
    void releaseAll();
    // While blocked (a full-screen ad is up) everything is released and new presses, moves and
    // axis values are dropped; releases still pass.
    void setBlocked(bool blocked);
    bool blocked() const { return blocked_; }

    // ---- output ----
    // Shakes the player's pad, if the run has one (see RumbleOutput); nothing otherwise.
    void rumble(const Rumble& rumble) const;
    // `output` stays in use until it is replaced or cleared with nullptr.
    void setRumbleOutput(RumbleOutput* output) { rumbleOutput_ = output; }

    // Declares "input.bindings" (axis name -> keys and pad controls, see InputBindings; empty
    // here: the game adds its axes to the default), "input.deadZone" and "input.fullDeflection".
    static void declareSettings(Settings& settings);
    // Keyboard keys drive axes through these settings.
    // Throws InputBindingError naming the setting and the fault.
    void configure(const Settings& settings);
    void setBindings(InputBindings bindings) { bindings_ = std::move(bindings); }
    const InputBindings& bindings() const { return bindings_; }

    // An on-screen button held by the pointer; released when the pointer is cancelled.
    void holdWithPointer(VirtualButton& button);

    // Fingers after the first, so several on-screen controls can be held at once: the UI
    // presses the control under a finger that went down and hands it over with holdWithFinger;
    // the finger's end (or releaseAll) lets go of it.
    void fingerDown(long long finger, glm::vec2 position);
    void fingerMove(long long finger, glm::vec2 position);
    void fingerUp(long long finger);
    // Where a finger after the first is now (as of this frame), while it is down.
    std::optional<glm::vec2> fingerPosition(long long finger) const;
    struct FingerPress {
        long long finger;
        glm::vec2 position;
    };
    const std::vector<FingerPress>& fingersDownThisFrame() const { return fingersDown_; }
    void holdWithFinger(long long finger, VirtualButton& button);

    void beginFrame() override;

    // Everything fed from now on, except what on-screen controls derive, goes to `recorder`
    // too (nullptr: nothing is recorded).
    void setRecorder(InputRecorder* recorder) { recorder_ = recorder; }
    // For presses that go past the input, to a full-screen ad's controls.
    InputRecorder* recorder() const { return recorder_; }
    // Held while an on-screen control feeds what it derives from the pointer.
    class DerivedFeed {
    public:
        explicit DerivedFeed(Input& input) : input_(input) { ++input_.derivedFeeds_; }
        ~DerivedFeed() { --input_.derivedFeeds_; }
        DerivedFeed(const DerivedFeed&) = delete;
        DerivedFeed& operator=(const DerivedFeed&) = delete;

    private:
        Input& input_;
    };

private:
    struct KeyEvent {
        int keyCode;
        bool down;
    };
    enum class PointerKind { Down, Move, Up, Cancel };
    struct PointerEvent {
        PointerKind kind;
        glm::vec2 position;
    };

    void applyKeys();
    void applyPointer();
    void applyPointerEvent(const PointerEvent& event);
    void updateKeyAxes();
    void releasePointerButtons();
    InputRecorder* recording() const { return derivedFeeds_ == 0 ? recorder_ : nullptr; }

    InputBindings bindings_;
    std::map<std::string, std::map<std::string, float, std::less<>>, std::less<>> sources_;
    std::set<int> held_;
    std::set<int> downThisFrame_;
    std::vector<KeyEvent> pendingKeys_;
    glm::vec2 pointer_{0};
    bool pointerHeld_ = false;
    bool pointerPressed_ = false;
    bool pointerReleased_ = false;
    bool pointerCancelled_ = false;
    float scroll_ = 0;
    float pendingScroll_ = 0;
    bool blocked_ = false;
    InputDevice lastDevice_ = InputDevice::Touch;
    std::optional<Touch> touch_;
    std::vector<PointerEvent> pendingPointer_;
    std::vector<Handle<VirtualButton>> pointerButtons_;
    std::vector<FingerPress> pendingFingers_;
    std::vector<FingerPress> fingersDown_;
    std::map<long long, Handle<VirtualButton>> fingerButtons_;
    std::map<long long, glm::vec2> pendingFingerPlaces_;
    std::map<long long, glm::vec2> fingerPlaces_;
    InputRecorder* recorder_ = nullptr;
    RumbleOutput* rumbleOutput_ = nullptr;
    int derivedFeeds_ = 0;
};

}  // namespace platform
