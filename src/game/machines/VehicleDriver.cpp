#include "game/machines/VehicleDriver.h"

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <limits>

#include "game/machines/MachineControls.h"
#include "game/machines/WheelMover.h"
#include "platform/core/engine/RequireComponent.h"
#include "platform/core/engine/SceneObject.h"
#include "platform/core/engine/TypeRegistry.h"
#include "platform/core/scene/FieldCodec.h"
#include "platform/core/time/GameClock.h"
#include "platform/frontend/visual/MeshRenderer.h"
#include "platform/services/physics/CharacterController.h"
#include "platform/services/physics/RigidBody.h"

namespace game {

void VehicleDriver::describe(platform::TypeBuilder<VehicleDriver>& type) {
    type.field("forwardSpeed", &VehicleDriver::forwardSpeed)
        .field("turnRate", &VehicleDriver::turnRate)
        .field("gravity", &VehicleDriver::gravity)
        .field("wheelRadius", &VehicleDriver::wheelRadius)
        .field("wheels", &VehicleDriver::wheels)
        .field("engineClip", &VehicleDriver::engineClip);
}

namespace {

void extendByMeshes(const platform::Transform& part, const glm::mat4& toVehicle, glm::vec3& low, glm::vec3& high) {
    for (const auto* renderer : part.sceneObject().getComponents<platform::MeshRenderer>()) {
        if (!renderer->isActiveAndEnabled()) continue;
        const glm::mat4 toLocal = toVehicle * part.localToWorldMatrix();
        // Every primitive fits the unit cube.
        for (int corner = 0; corner < 8; ++corner) {
            const glm::vec4 at(corner & 1 ? 0.5f : -0.5f, corner & 2 ? 0.5f : -0.5f, corner & 4 ? 0.5f : -0.5f, 1);
            const glm::vec3 local(toLocal * at);
            low = glm::min(low, local);
            high = glm::max(high, local);
        }
    }
    for (const platform::Transform* child : part.children())
        if (child->sceneObject().activeSelf()) extendByMeshes(*child, toVehicle, low, high);
}

// A capsule as wide as a cab leaves a long hopper or a wide screed poking through walls: the
// controller becomes a box around everything the vehicle shows.
void fitToBody(platform::CharacterController& controller) {
    const platform::Transform& vehicle = controller.transform();
    glm::vec3 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    extendByMeshes(vehicle, vehicle.worldToLocalMatrix(), low, high);
    if (!glm::all(glm::lessThan(low, high))) return;
    controller.setCenter((low + high) * 0.5f);
    controller.setSize(high - low);
}

}  // namespace

void VehicleDriver::onFirstFrame() {
    controller = platform::requireComponent<platform::CharacterController>(sceneObject(), "CharacterController");
    if (controller->size() == glm::vec3(0)) fitToBody(*controller);
    engineSound.attach(*this, engineClip, "truckEngine");
}

namespace {

// Pitch at a crawl and at full throttle.
constexpr float IdlePitch = 0.8f;
constexpr float FullPitch = 1.5f;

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
        engineSound.run(false);
        return;
    }
    const float dt = clock().deltaTime();
    const float throttle = machineAxis(*this, "Vertical");
    platform::Transform& own = transform();
    controller->turn(machineAxis(*this, "Horizontal") * throttle * turnRate * dt);

    glm::vec3 ahead = own.forward();
    ahead.y = 0;
    if (glm::length(ahead) > 0) ahead = glm::normalize(ahead);
    const float travel = throttle * forwardSpeed * dt;
    // A grounded vehicle still presses down a little, so the next move finds the ground again.
    fallSpeed = controller->isGrounded() ? gravity * dt : fallSpeed + gravity * dt;
    controller->move(ahead * travel + glm::vec3(0, -fallSpeed * dt, 0));

    for (const auto& wheel : wheels) wheel->turnSpeed = glm::degrees(travel / wheelRadius);
    const float speed = std::abs(throttle);
    engineSound.run(speed > 0, IdlePitch + (FullPitch - IdlePitch) * std::min(speed, 1.0f));
}

}  // namespace game
