#pragma once

#include <glm/glm.hpp>

namespace platform {
class BoxCollider;
}

namespace game {

// The world-aligned box around a box collider as it stands in the world.
struct BoxBounds {
    glm::vec3 min{0};
    glm::vec3 max{0};

    glm::vec3 centre() const { return (min + max) * 0.5f; }
    bool holdsFootprint(glm::vec3 point) const {
        return point.x >= min.x && point.x <= max.x && point.z >= min.z && point.z <= max.z;
    }
    void add(glm::vec3 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
};

BoxBounds worldBounds(const platform::BoxCollider& box);

}  // namespace game
