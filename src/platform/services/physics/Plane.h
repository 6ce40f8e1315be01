#pragma once

#include <cmath>
#include <optional>

#include <glm/glm.hpp>

#include "platform/services/physics/Ray.h"

namespace platform {

// An endless plane: the points p with dot(normal, p) + distance = 0; `normal` is a unit vector.
struct Plane {
    glm::vec3 normal{0, 1, 0};
    float distance = 0;

    Plane() = default;
    // Through `point`, facing along `normal` (normalised here).
    Plane(glm::vec3 normal, glm::vec3 point) : normal(glm::normalize(normal)), distance(-glm::dot(this->normal, point)) {}

    // How far along the ray it meets the plane, from either side; nullopt when the ray runs
    // parallel to it or the plane lies behind the ray's origin.
    std::optional<float> raycast(const Ray& ray) const {
        const float facing = glm::dot(ray.direction, normal);
        if (std::abs(facing) < 1e-6f) return std::nullopt;
        const float along = -(glm::dot(ray.origin, normal) + distance) / facing;
        if (along < 0) return std::nullopt;
        return along;
    }
};

}  // namespace platform
