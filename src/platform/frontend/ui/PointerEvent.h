#pragma once

#include <glm/glm.hpp>

namespace platform {

class SceneObject;

// What a UI pointer call tells a behaviour. Positions are screen pixels, origin top left.
// The objects are valid for the duration of the call only.
struct PointerEvent {
    glm::vec2 position{0};
    glm::vec2 delta{0};  // since the pointer's previous position
    glm::vec2 pressPosition{0};
    SceneObject* pressed = nullptr;  // the object that received the press
    SceneObject* hovered = nullptr;  // the object of the raycast target under the pointer now
    SceneObject* dragged = nullptr;  // the object being dragged, while a drag is on
};

}  // namespace platform
