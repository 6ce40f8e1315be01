#pragma once

#include <glm/glm.hpp>

#include "platform/services/physics/Collider.h"

namespace platform {

template <class T>
class TypeBuilder;

// A box of `size` around `center`, both in the object's local space. Negative size components
// are taken by their magnitude. Changes take effect at the next physics step.
class BoxCollider final : public Collider {
public:
    glm::vec3 center() const { return center_; }
    void setCenter(glm::vec3 center);
    glm::vec3 size() const { return size_; }
    void setSize(glm::vec3 size);

    ColliderShape shape() const override;

    static void describe(TypeBuilder<BoxCollider>& type);

private:
    glm::vec3 center_{0};
    glm::vec3 size_{1};
};

}  // namespace platform
