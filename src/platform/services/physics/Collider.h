#pragma once

#include <glm/glm.hpp>

#include "platform/core/engine/Behaviour.h"

namespace platform {

class RigidBody;
namespace detail {
struct ColliderEntry;
class PhysicsWorld;
}  // namespace detail

// A collider's shape in its object's local space, before the object's scale.
struct ColliderShape {
    enum class Kind { Box, Capsule };
    Kind kind = Kind::Box;
    glm::vec3 center{0};
    glm::vec3 size{1};    // box: full extents
    float radius = 0.5f;  // capsule, upright whatever the object's rotation
    float height = 2.0f;  // capsule, end to end

    bool operator==(const ColliderShape&) const = default;
};

// A shape in the physics world. It takes part while it is enabled on an active object; it
// follows its object's world pose and lossy scale, read at every physics step. A rigid body
// on the object or a parent carries it; without one it is static.
class Collider : public Behaviour {
public:
    // A trigger reports enters and blocks nothing. Changes take effect at the next physics step.
    bool isTrigger() const { return isTrigger_; }
    void setTrigger(bool trigger);
    // Solid pairs enter only when one side is a dynamic body; with this set, this collider is
    // also told when a kinematic body or a character runs into it (a wall that a machine's
    // scoop may knock). Read as contacts are reported, so a plain field.
    bool kinematicContacts = false;

    virtual ColliderShape shape() const = 0;
    // The nearest active rigid body on this object or a parent, or nullptr.
    RigidBody* attachedRigidbody() const;

    void onEnable() override;
    void onDisable() override;

protected:
    // The physics world syncs only colliders that say so: every setter of the shape goes
    // through here.
    template <class V>
    void setShapeValue(V& member, V value) {
        if (value == member) return;
        member = value;
        shapeChanged();
    }
    void shapeChanged();

private:
    friend class detail::PhysicsWorld;
    detail::ColliderEntry* entry_ = nullptr;
    bool isTrigger_ = false;
};

}  // namespace platform
