#pragma once

#include <span>
#include <string_view>
#include <utility>

#include <glm/glm.hpp>

#include "platform/core/engine/Behaviour.h"

namespace platform {

template <class T>
class TypeBuilder;
namespace detail {
struct BodyEntry;
class PhysicsWorld;
}  // namespace detail

enum class RigidBodyInterpolation { None, Interpolate };
std::span<const std::pair<RigidBodyInterpolation, std::string_view>> enumEntries(RigidBodyInterpolation);

// Moves its object under gravity and contacts (or, kinematic, follows its transform and pushes
// others). Carries the colliders of its object and of children without a body of their own.
// Takes part while enabled on an active object; changes of its settings made at run time take
// effect at the next physics step.
class RigidBody final : public Behaviour {
public:
    // Kilograms. Values below minimumMass (zero, negative) are clamped to it with an error line.
    static constexpr float minimumMass = 1e-4f;
    float mass() const { return mass_; }
    void setMass(float mass) { setSetting(mass_, mass); }
    bool useGravity() const { return useGravity_; }
    void setUseGravity(bool use) { setSetting(useGravity_, use); }
    bool isKinematic() const { return isKinematic_; }
    void setKinematic(bool kinematic) { setSetting(isKinematic_, kinematic); }
    // The world axes along which it does not move, and about which it does not turn.
    glm::bvec3 freezePosition() const { return freezePosition_; }
    void setFreezePosition(glm::bvec3 frozen) { setSetting(freezePosition_, frozen); }
    glm::bvec3 freezeRotation() const { return freezeRotation_; }
    void setFreezeRotation(glm::bvec3 frozen) { setSetting(freezeRotation_, frozen); }
    // The transform always holds the last step's pose; the renderer may draw in between.
    RigidBodyInterpolation interpolation = RigidBodyInterpolation::None;

    // Metres per second in world space. Kept while the body is out of the world.
    glm::vec3 velocity() const;
    void setVelocity(glm::vec3 velocity);

    void onEnable() override;
    void onDisable() override;

    static void describe(TypeBuilder<RigidBody>& type);

private:
    friend class detail::PhysicsWorld;

    // The physics world syncs only bodies that say so: every setter of a setting goes through here.
    template <class V>
    void setSetting(V& member, V value) {
        if (value == member) return;
        member = value;
        settingsChanged();
    }
    void settingsChanged();

    detail::BodyEntry* entry_ = nullptr;
    glm::vec3 velocity_{0};
    float mass_ = 1;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    glm::bvec3 freezePosition_{false};
    glm::bvec3 freezeRotation_{false};
};

}  // namespace platform
