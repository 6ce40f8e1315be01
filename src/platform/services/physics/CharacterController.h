#pragma once

#include <glm/glm.hpp>

#include "platform/services/physics/Collider.h"

namespace platform {

template <class T>
class TypeBuilder;

// An upright capsule, or a box turning with its object, moved by the game, not by forces:
// move() slides it along solid colliders and pushes nothing. It stands in the world as a
// kinematic collider, so triggers see it.
class CharacterController final : public Collider {
public:
    glm::vec3 center() const { return center_; }
    void setCenter(glm::vec3 center);
    float height() const { return height_; }
    void setHeight(float height);
    float radius() const { return radius_; }
    void setRadius(float radius);
    // A box of these full extents instead of the capsule, for a body longer than it is wide;
    // zero (the default) keeps the capsule.
    glm::vec3 size() const { return size_; }
    void setSize(glm::vec3 size);

    // Moves by `motion` (world space, metres) at once: the horizontal part first, sliding along
    // what blocks it, then the vertical part.
    void move(glm::vec3 motion);
    // Turns about the world vertical unless that would cut into a solid static collider it was
    // clear of; false when it stayed as it was.
    bool turn(float degrees);
    // True when the last move's downward part was blocked.
    bool isGrounded() const { return grounded_; }

    ColliderShape shape() const override;

    static void describe(TypeBuilder<CharacterController>& type);

private:
    glm::vec3 slide(glm::vec3 from, glm::vec3 motion) const;
    bool isBox() const;

    glm::vec3 center_{0};
    float height_ = 2.0f;
    float radius_ = 0.5f;
    glm::vec3 size_{0};
    bool grounded_ = false;
};

}  // namespace platform
