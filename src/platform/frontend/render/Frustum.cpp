#include "platform/frontend/render/Frustum.h"

#include <cmath>

namespace platform {

// Each clip-space bound (-w <= x, y, z <= w) is a sum of the matrix's rows.
Frustum::Frustum(const glm::mat4& viewProjection) {
    const glm::mat4 rows = glm::transpose(viewProjection);
    for (int axis = 0; axis < 3; ++axis) {
        planes_[static_cast<size_t>(2 * axis)] = rows[3] + rows[axis];
        planes_[static_cast<size_t>(2 * axis + 1)] = rows[3] - rows[axis];
    }
}

// The box is tested in its own orientation: its reach towards a plane's normal is the sum of
// its half-edges projected on that normal.
bool Frustum::mayContain(const Bounds& local, const glm::mat4& model) const {
    if (local.empty()) return false;
    const glm::vec3 centre = glm::vec3(model * glm::vec4((local.min + local.max) / 2.0f, 1));
    const glm::vec3 half = (local.max - local.min) / 2.0f;
    const glm::mat3 edges{glm::vec3(model[0]) * half.x, glm::vec3(model[1]) * half.y, glm::vec3(model[2]) * half.z};
    for (const glm::vec4& plane : planes_) {
        const glm::vec3 normal{plane};
        const float reach = std::abs(glm::dot(normal, edges[0])) + std::abs(glm::dot(normal, edges[1])) +
                            std::abs(glm::dot(normal, edges[2]));
        if (glm::dot(normal, centre) + plane.w < -reach) return false;
    }
    return true;
}

}  // namespace platform
