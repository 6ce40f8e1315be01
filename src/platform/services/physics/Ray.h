#pragma once

#include <glm/glm.hpp>

namespace platform {

// A half-line in world space; `direction` is a unit vector.
struct Ray {
    glm::vec3 origin{0};
    glm::vec3 direction{0, 0, 1};

    glm::vec3 point(float distance) const { return origin + direction * distance; }
};

}  // namespace platform
