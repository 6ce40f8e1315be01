/*
 * Drives a crane from player axes: each frame the rope follows its anchor and changes length, then
 * the crane slews and the trolley travels. Slewing and trolley share inertialSpeed, and their
 * speeds persist between frames, so both coast after release. The trolley's place is kept as a
 * fraction from 0 at the inner stop to 1 at the outer one, and turned into a position every frame.
 * coastStop uses those speeds and the last frame time to predict where a hanging point will
 * settle.
 */
#include "game/machines/CraneControl_QR2.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "game/flow/Sounds.h"
#include "game/machines/MachineControls.h"

#include "platform/core/engine/Log.h"
#include "platform/core/engine/SceneObject.h"
#include "platform/core/scene/FieldCodec.h"
#include "platform/core/engine/TypeRegistry.h"
#include "platform/core/time/GameClock.h"

namespace game {
namespace {

// Both limits are compared with the rope's local y scale, so they are scale factors, not world
// distances.
constexpr float maxRopeLength = 58;
constexpr float minRopeLength = 3;
// The trolley's settings are tenths of run fractions, so they read like the slewing ones.
constexpr float trollyScale = 0.1f;

void playIfIdle(platform::AudioSource& source) {
    if (!source.isPlaying()) source.play();
}

// Only full deflection drives: +1 pushes the speed down, -1 up, anything else lets it coast
// down by `damping` once per frame. The motor sounds while driven.
float inertialSpeed(float speed, float control, float step, float damping, float limit, platform::AudioSource& motor) {
    // With the default acceleration of 3 and a frame of 0.02 s the step is 0.06, so reaching the
    // limit of 7 from rest takes about 117 frames.
    if (control == 1) {
        speed -= step;
        playIfIdle(motor);
    } else if (control == -1) {
        speed += step;
        playIfIdle(motor);
    } else {
        speed *= damping;
    }
    return std::clamp(speed, -limit, limit);
}

// How far a released speed still carries: it falls by `damping` before each frame's move, so
// what is left is a geometric sum. A speed that never falls has no end to predict.
float coastLeft(float speed, float damping, float dt) {
    // At a damping of 0 the speed is gone before the next move, so 0 is exact there; at 1 or more
    // the sum below would not converge.
    if (damping <= 0 || damping >= 1) return 0;
    // The sum d + d² + ... equals d / (1 - d). For speed 7, dt 0.02 and damping 0.985 that is 0.14
    // * 65.67, or about 9.19 still to go.
    return speed * dt * damping / (1 - damping);
}

}  // namespace

void CraneControl_QR2::describe(platform::TypeBuilder<CraneControl_QR2>& type) {
    type.field("craneRotationObject", &CraneControl_QR2::craneRotationObject)
        .field("trollyObject", &CraneControl_QR2::trollyObject)
        .field("trollyInStop", &CraneControl_QR2::trollyInStop)
        .field("trollyOutStop", &CraneControl_QR2::trollyOutStop)
        .field("rotationAccel", &CraneControl_QR2::rotationAccel)
        .field("maxRotationVelocity", &CraneControl_QR2::maxRotationVelocity)
        .field("rotationDampening", &CraneControl_QR2::rotationDampening)
        .field("trollyAccel", &CraneControl_QR2::trollyAccel)
        .field("maxTrollyVelocity", &CraneControl_QR2::maxTrollyVelocity)
        .field("trollyDampening", &CraneControl_QR2::trollyDampening)
        .field("clipRope", &CraneControl_QR2::clipRope)
        .field("clipCrane", &CraneControl_QR2::clipCrane)
        .field("clipTrolly", &CraneControl_QR2::clipTrolly)
        .field("enable", &CraneControl_QR2::enable)
        .field("StateRope", &CraneControl_QR2::StateRope)
        .field("ropecontroll", &CraneControl_QR2::ropecontroll)
        .field("Rope", &CraneControl_QR2::Rope)
        .field("RopeExtension", &CraneControl_QR2::RopeExtension)
        .field("rope", &CraneControl_QR2::rope)
        .field("pos", &CraneControl_QR2::pos)
        .field("projector", &CraneControl_QR2::projector);
}

// Each clip gets a source of its own, so the sounds can overlap and playIfIdle can test each one
// separately.
platform::Handle<platform::AudioSource> CraneControl_QR2::addSource(const std::shared_ptr<platform::AudioClip>& clip) {
    auto& source = sceneObject().addComponent<platform::AudioSource>();
    source.clip = clip;
    source.volume = MachineVolume;
    return source;
}

void CraneControl_QR2::onFirstFrame() {
    srcRope = addSource(clipRope);
    srcCrane = addSource(clipCrane);
    srcTrolly = addSource(clipTrolly);
    startRoutine(lateStart());
}

platform::Routine CraneControl_QR2::lateStart() {
    co_await platform::waitSeconds(0.1);
    trollyObject->setPosition(trollyInStop->position());
    co_await platform::waitSeconds(0.5);
    log().info("setting rope pos");
}

void CraneControl_QR2::onFrame() {
    // While disabled the speeds are neither damped nor applied; they are kept and take effect
    // again once enabled.
    if (!enable) return;
    const float dt = clock().deltaTime();
    lastFrameTime_ = dt;
    rope->setPosition(pos->position());
    moveRope();
    slew(dt);
    driveTrolly(dt);
    playRopeSound();
}

void CraneControl_QR2::moveRope() {
    // Any deflection counts here, unlike the motors, and each frame adds or removes a whole
    // RopeExtension. With a y step of 0.2, a scale of 57.9 still grows to 58.1 and then stops.
    StateRope = machineAxis(*this, ropecontroll);
    platform::Transform& length = Rope->transform();
    // Bounds are tested before the step, so the rope may end one step past them.
    if (StateRope > 0 && length.localScale().y < maxRopeLength)
        length.setLocalScale(length.localScale() + RopeExtension);
    if (StateRope < 0 && length.localScale().y > minRopeLength)
        length.setLocalScale(length.localScale() - RopeExtension);
}

void CraneControl_QR2::slew(float dt) {
    const float control = machineAxis(*this, "MCLR");
    // The speed is in degrees per second; a control of +1 drives it negative, turning the crane
    // backwards about its y axis.
    rotationVelocity =
        inertialSpeed(rotationVelocity, control, rotationAccel * dt, rotationDampening, maxRotationVelocity, *srcCrane);
    craneRotationObject->rotate({0, 1, 0}, rotationVelocity * dt);
}

void CraneControl_QR2::driveTrolly(float dt) {
    const float control = machineAxis(*this, "MCUD");
    // With the defaults the scaled limit is 0.7 of the run per second, so end to end takes about
    // 1.4 s at full speed.
    trollyVelocity = inertialSpeed(trollyVelocity, control, trollyAccel * trollyScale * dt, trollyDampening,
                                   maxTrollyVelocity * trollyScale, *srcTrolly);
    trollyPosition = std::clamp(trollyPosition + trollyVelocity * dt, 0.0f, 1.0f);
    // Dropping the speed at an end lets the trolley leave at once when reversed, instead of first
    // working off speed that pushes into the stop.
    if (trollyPosition == 0 || trollyPosition == 1) trollyVelocity = 0;
    // The stops are read afresh each frame, so the fraction stays valid wherever they have moved.
    const glm::vec3 in = trollyInStop->position();
    const glm::vec3 out = trollyOutStop->position();
    trollyObject->setPosition(in + (out - in) * trollyPosition);
}

void CraneControl_QR2::playRopeSound() {
    const float control = machineAxis(*this, "Vertical");
    if (control == -1 || control == 1) playIfIdle(*srcRope);
}

glm::vec3 CraneControl_QR2::coastStop(glm::vec3 point) const {
    // Without the references there is nothing to predict from, and the point comes back unchanged.
    if (!craneRotationObject || !trollyInStop || !trollyOutStop || !pos || !rope) return point;
    // The rope is set to follow before the frame's move, so what hangs on it is a frame behind.
    const glm::vec3 lag = pos->position() - rope->position();
    // Clamped like the real travel: from 0.9 at speed 0.7, with dt 0.02 and damping 0.985, the
    // coast would be 0.92, but only 0.1 of the run is left.
    const float stopsAt =
        std::clamp(trollyPosition + coastLeft(trollyVelocity, trollyDampening, lastFrameTime_), 0.0f, 1.0f);
    const glm::vec3 run = trollyOutStop->position() - trollyInStop->position();
    const glm::vec3 pivot = craneRotationObject->position();
    const glm::quat turn = glm::angleAxis(
        glm::radians(coastLeft(rotationVelocity, rotationDampening, lastFrameTime_)), craneRotationObject->up());
    // The trolley's travel is added before the turn because `run` is measured in the crane's
    // present heading; the turn about the pivot then carries both round together.
    return pivot + turn * (point + lag + run * (stopsAt - trollyPosition) - pivot);
}

void CraneControl_QR2::onPhysicsStep() {
    // Runs even while `enable` is off, so the projector keeps following the anchor.
    if (projector) projector->setPosition(pos->position());
}

}  // namespace game
