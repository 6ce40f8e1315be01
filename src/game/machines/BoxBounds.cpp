/*
 * Builds a world-aligned box from a collider's eight transformed corners, so rotation and scale
 * are covered.
 */
#include "game/machines/BoxBounds.h"

#include "platform/core/engine/SceneObject.h"
#include "platform/services/physics/BoxCollider.h"

namespace game {

BoxBounds worldBounds(const platform::BoxCollider& box) {
    const platform::Transform& at = box.sceneObject().transform();
    const glm::vec3 half = glm::abs(box.size()) * 0.5f;
    const glm::vec3 first = at.transformPoint(box.center() - half);
    BoxBounds bounds{first, first};
    for (int corner = 1; corner < 8; ++corner) {
        // Each bit picks one axis's side: corner 5 is binary 101, giving (1, -1, 1). Corner 0 is
        // `first`.
        const glm::vec3 sign{corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1};
        bounds.add(at.transformPoint(box.center() + half * sign));
    }
    return bounds;
}

}  // namespace game
