#pragma once

#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/engine/Transform.h"

namespace platform::detail {

// A pose with lossy scale, as the physics world sees a transform: no shear.
struct Pose {
    glm::vec3 position{0};
    glm::quat rotation{1, 0, 0, 0};
    glm::vec3 scale{1};

    bool operator==(const Pose&) const = default;

    // This pose followed by a child's local transform.
    Pose then(const Transform& child) const {
        return {position + rotation * (scale * child.localPosition()), rotation * child.localRotation(),
                scale * child.localScale()};
    }
};

// `transform`, then its parents up to the root.
inline void collectChain(const Transform& transform, std::vector<const Transform*>& chain) {
    chain.clear();
    for (const Transform* link = &transform; link; link = link->parent()) chain.push_back(link);
}

// Whether `chain` still lists `transform` and its parents, without building a new one.
inline bool sameChain(const Transform& transform, const std::vector<const Transform*>& chain) {
    size_t i = 0;
    for (const Transform* link = &transform; link; link = link->parent(), ++i)
        if (i == chain.size() || chain[i] != link) return false;
    return i == chain.size();
}

// The pose of chain[0] in the frame of chain[top] (exclusive), starting from `base`.
inline Pose poseAlong(const std::vector<const Transform*>& chain, size_t top, Pose base) {
    for (size_t i = top; i-- > 0;) base = base.then(*chain[i]);
    return base;
}

// The world pose of chain[0]; the root's local values are its world ones.
inline Pose worldPose(const std::vector<const Transform*>& chain) {
    const Transform& root = *chain.back();
    return poseAlong(chain, chain.size() - 1, {root.localPosition(), root.localRotation(), root.localScale()});
}

}  // namespace platform::detail
