#pragma once

#include <span>
#include <string_view>
#include <utility>

#include <glm/glm.hpp>

#include "platform/core/Behaviour.h"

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
// Takes part while enabled on an active object; the fields are read at every physics step,
// so changes made at run time take effect at the next one.
class RigidBody final : public Behaviour {
public:
    // Kilograms. Values below minimumMass (zero, negative) are clamped to it with an error line.
    static constexpr float minimumMass = 1e-4f;
    float mass = 1;
    bool useGravity = true;
    bool isKinematic = false;
    // The transform always holds the last step's pose; the renderer may draw in between.
    RigidBodyInterpolation interpolation = RigidBodyInterpolation::None;
    bool freezePositionX = false;
    bool freezePositionY = false;
    bool freezePositionZ = false;
    bool freezeRotationX = false;
    bool freezeRotationY = false;
    bool freezeRotationZ = false;

    // Metres per second in world space. Kept while the body is out of the world.
    glm::vec3 velocity() const;
    void setVelocity(glm::vec3 velocity);

    void onEnable() override;
    void onDisable() override;

    static void describe(TypeBuilder<RigidBody>& type);

private:
    friend class detail::PhysicsWorld;
    detail::BodyEntry* entry_ = nullptr;
    glm::vec3 velocity_{0};
};

}  // namespace platform
