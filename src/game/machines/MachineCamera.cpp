#include "game/machines/MachineCamera.h"

#include <algorithm>
#include <cmath>

#include "game/machines/MachineControls.h"
#include "platform/core/engine/Euler.h"
#include "platform/core/engine/SceneObject.h"
#include "platform/core/engine/TypeRegistry.h"
#include "platform/core/time/GameClock.h"
#include "platform/services/input/Input.h"
#include "platform/core/scene/FieldCodec.h"
#include "platform/frontend/ui/Ui.h"

namespace game {
namespace {

// Each wheel step zooms by this factor.
constexpr float zoomStep = 0.9f;
// Steepest and flattest views, so the camera never flips over or sinks into the ground.
constexpr float steepest = 80;
constexpr float flattest = 3;

// The heading of `focus` about the vertical, in degrees; 0 along +Z.
float headingOf(const platform::Transform& focus) {
    const glm::vec3 ahead = focus.forward();
    if (std::abs(ahead.x) + std::abs(ahead.z) < 1e-4f) return 0;
    return glm::degrees(std::atan2(ahead.x, ahead.z));
}

}  // namespace

void MachineCamera::describe(platform::TypeBuilder<MachineCamera>& type) {
    type.field("follow", &MachineCamera::follow)
        .field("turnSpeed", &MachineCamera::turnSpeed)
        .field("dragDegreesPerPixel", &MachineCamera::dragDegreesPerPixel)
        .field("maxTilt", &MachineCamera::maxTilt)
        .field("minZoom", &MachineCamera::minZoom)
        .field("maxZoom", &MachineCamera::maxZoom);
}

void MachineCamera::onFrame() {
    const MachineControls* machine = MachineControls::active(engine());
    if (!machine) return;
    // Real time: the view still answers while the game is slowed or paused.
    const float dt = clock().unscaledDeltaTime();
    readPlayer(dt);
    const platform::Transform& focus = machine->focusPoint();
    const float yaw = glm::radians(headingOf(focus) + machine->viewYaw + yaw_);
    const float pitch = glm::radians(std::clamp(machine->viewPitch + tilt_, flattest, steepest));
    const glm::vec3 look{std::sin(yaw) * std::cos(pitch), -std::sin(pitch), std::cos(yaw) * std::cos(pitch)};
    const glm::vec3 place = focus.position() - look * machine->viewDistance * zoom_;

    platform::Transform& own = transform();
    // The first view is taken at once; later hand-overs glide.
    const float share = placed_ ? 1 - std::exp(-follow * dt) : 1;
    placed_ = true;
    own.setPosition(glm::mix(own.position(), place, share));
    own.setRotation(glm::slerp(own.rotation(), platform::lookRotation(look, {0, 1, 0}), share));
}

// Only drags that start on open ground: one on a control is that control's.
void MachineCamera::readDrags() {
    const auto& input = system<platform::Input>();
    const auto& ui = system<platform::Ui>();
    if (input.pointerPressedThisFrame() && !ui.raycast(input.pointerPosition())) dragFrom_ = input.pointerPosition();
    if (!input.pointerHeld()) dragFrom_.reset();
    if (dragFrom_) {
        turnBy(input.pointerPosition() - *dragFrom_);
        dragFrom_ = input.pointerPosition();
    }
    for (const platform::Input::FingerPress& press : input.fingersDownThisFrame())
        if (!finger_ && !ui.raycast(press.position)) {
            finger_ = press.finger;
            fingerFrom_ = press.position;
        }
    if (!finger_) return;
    const std::optional<glm::vec2> at = input.fingerPosition(*finger_);
    if (!at) return finger_.reset();
    turnBy(*at - fingerFrom_);
    fingerFrom_ = *at;
}

void MachineCamera::turnBy(glm::vec2 pixels) {
    yaw_ += pixels.x * dragDegreesPerPixel;
    tilt_ += pixels.y * dragDegreesPerPixel;
}

void MachineCamera::readPlayer(float dt) {
    const auto& input = system<platform::Input>();
    yaw_ += input.axis("CameraYaw") * turnSpeed * dt;
    tilt_ += input.axis("CameraPitch") * turnSpeed * dt;
    readDrags();
    yaw_ = std::remainder(yaw_, 360.0f);
    tilt_ = std::clamp(tilt_, -maxTilt, maxTilt);
    zoom_ = std::clamp(zoom_ * std::pow(zoomStep, input.scrollThisFrame()), minZoom, maxZoom);
}

}  // namespace game
