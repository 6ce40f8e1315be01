#pragma once

#include <glm/glm.hpp>

namespace platform {

// A screen rectangle in pixels, origin top left, y down.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    glm::vec2 position() const { return {x, y}; }
    glm::vec2 size() const { return {width, height}; }
    glm::vec2 center() const { return {x + width / 2, y + height / 2}; }
    // Half-open, so two rectangles that touch never both contain a point.
    bool contains(glm::vec2 point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace platform
