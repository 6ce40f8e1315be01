#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Engine.h"

namespace platform {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    glm::vec2 position{0};  // screen pixels, origin top left
    TouchPhase phase = TouchPhase::Began;
};

// Key codes as the game's scene data names them: digits are their characters (48 to 57),
// letters their lower-case characters, the rest named here.
namespace KeyCode {
constexpr int Alpha0 = 48;
constexpr int Alpha7 = 55;
constexpr int Alpha8 = 56;
constexpr int Alpha9 = 57;
constexpr int Space = 32;
constexpr int Escape = 27;
constexpr int Return = 13;
}  // namespace KeyCode

// What behaviours read of input in a frame: named axes of the on-screen virtual controls
// (-1 to +1), keys pressed this frame or held, the first touch and the pointer.
//
// Sources (keyboard, gamepad, on-screen buttons, the input script) feed it between frames;
// beginFrame() turns what they fed into this frame's state, so every behaviour sees the same
// values for the whole frame.
class Input : public EngineSystem {
public:
    explicit Input(Engine& engine) : engine_(engine) {}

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

    // ---- fed by sources ----
    // Each source holds its own value per axis; the axis reads the value of largest size.
    void setAxis(std::string_view source, std::string_view axis, float value);
    void releaseSource(std::string_view source);  // every axis of that source back to 0
    void pressKey(int keyCode);
    void releaseKey(int keyCode);
    void pointerDown(glm::vec2 position);
    void pointerMove(glm::vec2 position);
    void pointerUp(glm::vec2 position);
    void cancelPointer();
    // Focus lost: every axis, key and touch is released so nothing stays stuck.
    void releaseAll();

    void beginFrame() override;

private:
    Engine& engine_;
    std::map<std::string, std::map<std::string, float, std::less<>>, std::less<>> sources_;
    std::set<int> held_;
    std::set<int> downThisFrame_;
    std::set<int> pendingDown_;
    glm::vec2 pointer_{0};
    bool pointerHeld_ = false;
    bool pointerPressed_ = false;
    bool pointerReleased_ = false;
    std::optional<Touch> touch_;
    struct PointerEvent {
        enum class Kind { Down, Move, Up, Cancel } kind;
        glm::vec2 position;
    };
    std::vector<PointerEvent> pendingPointer_;
};

}  // namespace platform
