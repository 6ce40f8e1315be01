#pragma once

#include <cmath>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace platform {

namespace detail {

// Most turns are about one axis; an angle of 0 needs no sine.
inline void halfSinCos(float degrees, float& sine, float& cosine) {
    if (degrees == 0) {
        sine = 0;
        cosine = 1;
        return;
    }
    const float half = glm::radians(degrees) * 0.5f;
    sine = std::sin(half);
    cosine = std::cos(half);
}

}  // namespace detail

// Euler angles in degrees, applied Z first, then X, then Y (about the parent's axes), and
// read back in [0, 360): an angle of -10 reads as 350, which the machines rely on.
// Inline: behaviours turn things every frame.
inline glm::quat quatFromEuler(glm::vec3 degrees) {
    // Ry * Rx * Rz multiplied out.
    float sx, cx, sy, cy, sz, cz;
    detail::halfSinCos(degrees.x, sx, cx);
    detail::halfSinCos(degrees.y, sy, cy);
    detail::halfSinCos(degrees.z, sz, cz);
    return {cx * cy * cz + sx * sy * sz, sx * cy * cz + cx * sy * sz, cx * sy * cz - sx * cy * sz,
            cx * cy * sz - sx * sy * cz};
}
glm::vec3 eulerFromQuat(glm::quat rotation);

// The rotation whose +Z points along forward and whose +Y leans toward up.
glm::quat lookRotation(glm::vec3 forward, glm::vec3 up = {0, 1, 0});

}  // namespace platform
