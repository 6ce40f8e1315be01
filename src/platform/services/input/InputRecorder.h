#pragma once

#include <string_view>

#include <glm/glm.hpp>

namespace platform {

// Told what the player feeds the input (keys, axes of sticks and scripts, the pointer, further
// fingers, the mouse wheel, a focus loss), so a run can be written down and played again. What on-screen
// controls derive from the pointer is left out: playing the pointer again derives it again.
class InputRecorder {
public:
    enum class PointerAction { Down, Move, Up, Cancel };
    enum class FingerAction { Down, Move, Up };

    virtual ~InputRecorder() = default;
    virtual void key(int keyCode, bool down) = 0;
    virtual void axis(std::string_view name, float value) = 0;
    virtual void pointer(PointerAction action, glm::vec2 position) = 0;
    virtual void finger(long long finger, FingerAction action, glm::vec2 position) = 0;
    virtual void scrolled(float steps) = 0;
    virtual void releasedAll() = 0;
};

}  // namespace platform
