#pragma once

#include <glm/glm.hpp>

#include "platform/physics/Collider.h"

namespace platform {

template <class T>
class TypeBuilder;

// A box of `size` around `center`, both in the object's local space. Negative size components
// are taken by their magnitude. Changes take effect at the next physics step.
class BoxCollider final : public Collider {
public:
    glm::vec3 center{0};
    glm::vec3 size{1};

    ColliderShape shape() const override;

    static void describe(TypeBuilder<BoxCollider>& type);
};

}  // namespace platform
