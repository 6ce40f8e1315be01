#pragma once

#include <array>

#include <glm/glm.hpp>

#include "platform/frontend/render/ShadowMap.h"

namespace platform {

// What a view-projection matrix sees, as six planes facing inwards; perspective or
// orthographic alike.
class Frustum {
public:
    explicit Frustum(const glm::mat4& viewProjection);

    // Whether any of the box `local`, placed by `model`, may be in view. Conservative: a box
    // near a corner of the frustum may pass without being seen, one in view never fails.
    bool mayContain(const Bounds& local, const glm::mat4& model) const;

private:
    // xyz the normal, w the offset: a point p is inside where dot(xyz, p) + w >= 0.
    std::array<glm::vec4, 6> planes_;
};

}  // namespace platform
