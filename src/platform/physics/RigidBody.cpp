/*
 * Connects a body to the Physics system, which it joins when enabled and leaves when disabled.
 * While entry_ is set, the velocity is read from the simulation; otherwise velocity_ answers for
 * it.
 */
#include "platform/physics/RigidBody.h"

#include <array>

#include "platform/core/Engine.h"
#include "platform/physics/Physics.h"
#include "platform/scene/FieldCodec.h"
#include "platform/core/TypeRegistry.h"

namespace platform {

std::span<const std::pair<RigidBodyInterpolation, std::string_view>> enumEntries(RigidBodyInterpolation) {
    // Static, because the caller gets a span onto this array and not a copy.
    static constexpr std::array<std::pair<RigidBodyInterpolation, std::string_view>, 2> names{
        {{RigidBodyInterpolation::None, "None"}, {RigidBodyInterpolation::Interpolate, "Interpolate"}}};
    return names;
}

glm::vec3 RigidBody::velocity() const { return entry_ ? engine().system<Physics>().velocity(*this) : velocity_; }

void RigidBody::setVelocity(glm::vec3 velocity) {
    // Stored in both cases: without an entry this is the only copy, and velocity() returns it.
    velocity_ = velocity;
    if (entry_) engine().system<Physics>().setVelocity(*this, velocity);
}

void RigidBody::onEnable() { engine().system<Physics>().add(*this); }

void RigidBody::onDisable() { engine().system<Physics>().remove(*this); }

// Velocity is not listed, so the type builder learns the body's settings but not its motion.
void RigidBody::describe(TypeBuilder<RigidBody>& type) {
    type.field("mass", &RigidBody::mass)
        .field("useGravity", &RigidBody::useGravity)
        .field("isKinematic", &RigidBody::isKinematic)
        .field("interpolation", &RigidBody::interpolation)
        .field("freezePositionX", &RigidBody::freezePositionX)
        .field("freezePositionY", &RigidBody::freezePositionY)
        .field("freezePositionZ", &RigidBody::freezePositionZ)
        .field("freezeRotationX", &RigidBody::freezeRotationX)
        .field("freezeRotationY", &RigidBody::freezeRotationY)
        .field("freezeRotationZ", &RigidBody::freezeRotationZ);
}

}  // namespace platform
