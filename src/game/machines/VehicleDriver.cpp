#include "game/machines/VehicleDriver.h"

#include <glm/glm.hpp>

#include "platform/core/RequireComponent.h"
#include "game/machines/MachineControls.h"
#include "game/machines/WheelMover.h"
#include "platform/core/Engine.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/FieldCodec.h"
#include "platform/core/TypeRegistry.h"

namespace game {

void VehicleDriver::describe(platform::TypeBuilder<VehicleDriver>& type) {
    type.field("forwardSpeed", &VehicleDriver::forwardSpeed)
        .field("turnRate", &VehicleDriver::turnRate)
        .field("gravity", &VehicleDriver::gravity)
        .field("wheelRadius", &VehicleDriver::wheelRadius)
        .field("wheels", &VehicleDriver::wheels);
}

void VehicleDriver::onFirstFrame() {
    controller = platform::requireComponent<platform::CharacterController>(sceneObject(), "CharacterController");
}

namespace {

// The vehicle is moved by the game, not by forces: a body on it with every position axis
// frozen is how a parking place holds it still.
bool parked(const platform::SceneObject& vehicle) {
    const auto* body = vehicle.getComponent<platform::RigidBody>();
    return body && glm::all(body->freezePosition());
}

}  // namespace

void VehicleDriver::onFrame() {
    if (parked(sceneObject())) {
        for (const auto& wheel : wheels) wheel->turnSpeed = 0;
        return;
    }
    const float dt = clock().deltaTime();
    const float throttle = machineAxis(*this, "Vertical");
    platform::Transform& own = transform();
    own.rotate({0, 1, 0}, machineAxis(*this, "Horizontal") * throttle * turnRate * dt, platform::Space::World);

    glm::vec3 ahead = own.forward();
    ahead.y = 0;
    if (glm::length(ahead) > 0) ahead = glm::normalize(ahead);
    const float travel = throttle * forwardSpeed * dt;
    // A grounded vehicle still presses down a little, so the next move finds the ground again.
    fallSpeed = controller->isGrounded() ? gravity * dt : fallSpeed + gravity * dt;
    controller->move(ahead * travel + glm::vec3(0, -fallSpeed * dt, 0));

    for (const auto& wheel : wheels) wheel->turnSpeed = glm::degrees(travel / wheelRadius);
}

}  // namespace game
