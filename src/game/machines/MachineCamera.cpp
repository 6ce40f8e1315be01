/*
 * Eases the camera each frame toward a pose taken from the machine that holds the controls. The
 * player's input is first gathered into a stored turn, tilt and zoom; then the cab, work area or
 * machine view is chosen, and orbit turns its angles and those offsets into a place and a look
 * direction. The offsets are kept when the view or the machine changes, so the player's turn
 * carries over.
 */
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
    // A focus pointing straight up or down has no heading, and atan2 on the tiny remainders would
    // make the view jump about. Otherwise +X, for example, gives 90.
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
        .field("maxZoom", &MachineCamera::maxZoom)
        .field("workArea", &MachineCamera::workArea)
        .field("areaDistance", &MachineCamera::areaDistance)
        .field("areaPitch", &MachineCamera::areaPitch)
        .field("cab", &MachineCamera::cab)
        .method("btn_View", &MachineCamera::btn_View);
}

// Flips only the wish for the cab view; inCab also asks for a cab, so without one the picture does
// not change.
void MachineCamera::btn_View() { inCab_ = !inCab_; }

MachineCamera::Pose MachineCamera::orbit(glm::vec3 centre, float heading, float pitch, float distance) const {
    const float yaw = glm::radians(heading + yaw_);
    // Limits the sum, not just the player's part: a view pitch of 10 with a tilt of -20 would be
    // -10, under the ground, and becomes 3.
    const float tilt = glm::radians(std::clamp(pitch + tilt_, flattest, steepest));
    // A unit vector, with positive tilt looking down. Yaw 0 and tilt 30 give (0, -0.5, 0.87); at
    // distance 14 and zoom 1 the camera then stands 7 above the centre and about 12.1 behind it.
    const glm::vec3 look{std::sin(yaw) * std::cos(tilt), -std::sin(tilt), std::cos(yaw) * std::cos(tilt)};
    return {centre - look * distance * zoom_, look};
}

// From the seat toward what the driver works on; the player's turn still looks around.
MachineCamera::Pose MachineCamera::cabPose(const platform::Transform& focus) const {
    const glm::vec3 toFocus = focus.position() - cab->position();
    // With the seat on the focus there is no direction to normalize, so the seat's own forward is
    // used.
    if (glm::length(toFocus) < 1e-3f) return {cab->position(), cab->forward()};
    const glm::vec3 ahead = glm::normalize(toFocus);
    // A focus below the seat has a negative y, hence the sign: 3 down and 4 ahead gives 0.6, a
    // pitch of about 37 degrees. The clamp keeps rounding from pushing asin out of its range.
    const float pitch = glm::degrees(std::asin(std::clamp(-ahead.y, -1.0f, 1.0f)));
    // Only the look direction is taken from this pose, so the centre and distance do not matter
    // and zoom has no effect in the cab.
    const Pose turned = orbit({}, glm::degrees(std::atan2(ahead.x, ahead.z)), pitch, 1);
    return {cab->position(), turned.look};
}

void MachineCamera::onFrame() {
    const MachineControls* machine = MachineControls::active();
    if (!machine) return;
    // Real time: the view still answers while the game is slowed or paused.
    const float dt = clock().unscaledDeltaTime();
    readPlayer(dt);
    const platform::Transform& focus = machine->focusPoint();
    // The cab wins over the work area, and the work area over following the machine.
    const auto [place, look] =
        inCab()    ? cabPose(focus)
        : workArea ? orbit(workArea->position(), headingOf(*workArea), areaPitch, areaDistance)
                   : orbit(focus.position(), headingOf(focus) + machine->viewYaw, machine->viewPitch, machine->viewDistance);

    platform::Transform& own = transform();
    // The first view is taken at once; later hand-overs glide.
    const float share = placed_ ? 1 - std::exp(-follow * dt) : 1;
    placed_ = true;
    // The share makes the glide independent of frame rate: at follow 4, a frame of 0.05 s covers
    // about 18% of the remaining way, and two such frames cover as much as one of 0.1 s.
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
        // Turns by the movement since the last frame, then moves the start up to the pointer;
        // keeping the old start would add the whole drag again every frame.
        turnBy(input.pointerPosition() - *dragFrom_);
        dragFrom_ = input.pointerPosition();
    }
    for (const platform::Input::FingerPress& press : input.fingersDownThisFrame())
        if (!finger_ && !ui.raycast(press.position)) {
            // Once a finger is taken, later ones are ignored until it has no position any more.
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
    // Must come before the limits below, so that they cover drags as well as the axes.
    readDrags();
    // Keeps the turn within half a circle either way: 190 becomes -170, the same direction.
    yaw_ = std::remainder(yaw_, 360.0f);
    // Limiting the stored value means that a long push against the stop leaves nothing to undo
    // before the view tilts back.
    tilt_ = std::clamp(tilt_, -maxTilt, maxTilt);
    // Steps multiply, so they feel alike at any zoom: two steps in give 0.81, and one step out
    // from 1 gives about 1.11.
    zoom_ = std::clamp(zoom_ * std::pow(zoomStep, input.scrollThisFrame()), minZoom, maxZoom);
}

}  // namespace game
