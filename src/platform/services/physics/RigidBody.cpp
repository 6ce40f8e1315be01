/*
 * Forwards a body component to the Physics service. While entry_ is set, the simulated body owns
 * the velocity and reads go there; without it, velocity_ answers. Enabling adds the body,
 * disabling removes it, and describe lists the settings scene data may write.
 */
#include "platform/services/physics/RigidBody.h"

#include <array>
#include <string>

#include "platform/core/engine/SceneObject.h"
#include "platform/services/physics/Physics.h"
#include "platform/core/scene/FieldCodec.h"
#include "platform/core/engine/TypeRegistry.h"

namespace platform {

std::span<const std::pair<RigidBodyInterpolation, std::string_view>> enumEntries(RigidBodyInterpolation) {
    static constexpr std::array<std::pair<RigidBodyInterpolation, std::string_view>, 2> names{
        {{RigidBodyInterpolation::None, "None"}, {RigidBodyInterpolation::Interpolate, "Interpolate"}}};
    return names;
}

glm::vec3 RigidBody::velocity() const { return entry_ ? system<Physics>().velocity(*this) : velocity_; }

void RigidBody::setVelocity(glm::vec3 velocity) {
    // Kept even with an entry, since the world starts a newly added body from velocity_.
    velocity_ = velocity;
    if (entry_) system<Physics>().setVelocity(*this, velocity);
}

void RigidBody::settingsChanged() {
    // Without an entry there is nothing to notify: adding the body reads every setting afresh.
    if (entry_) system<Physics>().changed(*this);
}

void RigidBody::onEnable() { system<Physics>().add(*this); }

void RigidBody::onDisable() { system<Physics>().remove(*this); }

namespace {

// Scene data names each frozen axis on its own.
template <auto Get, auto Set>
void describeFrozenAxes(TypeBuilder<RigidBody>& type, const std::string& prefix) {
    for (int axis = 0; axis < 3; ++axis)
        type.field<bool>(prefix + "XYZ"[axis], [axis](RigidBody& body, bool frozen) {
            // Reads all three axes and changes one, so the fields may come in any order: X then Z
            // frozen gives (true, false, true).
            glm::bvec3 axes = (body.*Get)();
            axes[axis] = frozen;
            (body.*Set)(axes);
        });
}

}  // namespace

void RigidBody::describe(TypeBuilder<RigidBody>& type) {
    type.field<float>("mass", &RigidBody::setMass)
        .field<bool>("useGravity", &RigidBody::setUseGravity)
        .field<bool>("isKinematic", &RigidBody::setKinematic)
        .field("interpolation", &RigidBody::interpolation);
    describeFrozenAxes<&RigidBody::freezePosition, &RigidBody::setFreezePosition>(type, "freezePosition");
    describeFrozenAxes<&RigidBody::freezeRotation, &RigidBody::setFreezeRotation>(type, "freezeRotation");
}

}  // namespace platform
