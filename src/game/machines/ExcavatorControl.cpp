/*
 * Turns four joints in fixed angular steps from player axes, once per physics step. onPhysicsStep
 * reads all commands first, then passes each joint to drive, which checks the angle limits, takes
 * the step and reverts it if intrudes finds the part inside something solid. The returned Step
 * decides whether the boom's command passes on to the arm and whether the hydraulics sound.
 */
#include "game/machines/ExcavatorControl.h"

#include "game/machines/MachineControls.h"
#include "platform/core/engine/SceneObject.h"
#include "platform/core/engine/TypeRegistry.h"
#include "platform/core/scene/FieldCodec.h"
#include "platform/services/physics/Collider.h"
#include "platform/services/physics/Physics.h"

namespace game {
namespace {

// These index the Euler vector that drive reads, where x is 0, y is 1 and z is 2.
constexpr int yawAxis = 1;
constexpr int rollAxis = 2;

// The engine reads angles in [0, 360); the limits are in (-180, 180].
float normalised(float degrees) { return degrees > 180 ? degrees - 360 : degrees; }

// Truncation: a partly deflected control commands nothing.
int commandOf(const platform::Behaviour& reader, const char* axis) { return static_cast<int>(machineAxis(reader, axis)); }

}  // namespace

void ExcavatorControl::describe(platform::TypeBuilder<ExcavatorControl>& type) {
    type.field("body", &ExcavatorControl::body)
        .field("lBow", &ExcavatorControl::lBow)
        .field("arm", &ExcavatorControl::arm)
        .field("hand", &ExcavatorControl::hand)
        .field("minBody", &ExcavatorControl::minBody)
        .field("maxBody", &ExcavatorControl::maxBody)
        .field("minLBow", &ExcavatorControl::minLBow)
        .field("maxLBow", &ExcavatorControl::maxLBow)
        .field("minArm", &ExcavatorControl::minArm)
        .field("maxArm", &ExcavatorControl::maxArm)
        .field("minHand", &ExcavatorControl::minHand)
        .field("maxHand", &ExcavatorControl::maxHand)
        .field("StateBody", &ExcavatorControl::StateBody)
        .field("StateLBow", &ExcavatorControl::StateLBow)
        .field("StateArm", &ExcavatorControl::StateArm)
        .field("StateHand", &ExcavatorControl::StateHand)
        .field("projector", &ExcavatorControl::projector)
        .field("pos", &ExcavatorControl::pos)
        .field("value", &ExcavatorControl::value)
        .field("bodyvalue", &ExcavatorControl::bodyvalue)
        .field("hydraulicsClip", &ExcavatorControl::hydraulicsClip);
}

void ExcavatorControl::onFirstFrame() { hydraulics.attach(*this, hydraulicsClip, "hydraulics"); }

void ExcavatorControl::onPhysicsStep() {
    if (projector && pos) projector->setPosition(pos->position());
    // The commands are -1, 0 or 1 for axes within that range: 0.9 truncates to 0 and leaves the
    // joint idle.
    StateBody = commandOf(*this, "ExcvatorBody");
    StateLBow = commandOf(*this, "ExcvatorArm");
    StateArm = commandOf(*this, "ExcvatorForeArm");
    StateHand = commandOf(*this, "ExcvatorHand");

    bool moved = drive(*body, yawAxis, StateBody, {minBody, maxBody}, bodyvalue) == Step::Moved;
    const Step boom = drive(*lBow, rollAxis, StateLBow, {minLBow, maxLBow}, value);
    // Only AtLimit hands the command over; a boom that is Blocked or Idle leaves the arm alone.
    // The arm's own command still follows below, so in one physics step the arm can turn twice, or
    // turn and come back.
    if (boom == Step::AtLimit) moved |= drive(*arm, rollAxis, StateLBow, {minArm, maxArm}, value) == Step::Moved;
    moved |= boom == Step::Moved;
    moved |= drive(*arm, rollAxis, StateArm, {minArm, maxArm}, value) == Step::Moved;
    // The hand turns at twice the step of the boom and arm.
    moved |= drive(*hand, rollAxis, StateHand, {minHand, maxHand}, 2.0f * value) == Step::Moved;
    hydraulics.run(moved);
}

ExcavatorControl::Step ExcavatorControl::drive(platform::Transform& joint, int eulerAxis, int command, Limits limits,
                                               glm::vec3 step) {
    const glm::vec3 euler = joint.localEulerAngles();
    // Without this, a joint just below zero would look far past its maximum: 350 becomes -10,
    // which lies inside limits of -20 to 30.
    angle = normalised(euler[eulerAxis]);
    if (command == 0) return Step::Idle;
    // A joint placed in something already may still move, or it could never get out.
    const bool wasClear = !intrudes(joint);
    // Tested before the step, so a joint may end one step past its limit.
    if (command < 0 && angle > limits.min)
        joint.setLocalEulerAngles(euler - step);
    else if (command > 0 && angle < limits.max)
        joint.setLocalEulerAngles(euler + step);
    else
        return Step::AtLimit;
    // The overlap test needs the joint already turned, so the step is taken first and undone below
    // if it led from clear into solid.
    if (!wasClear || !intrudes(joint)) return Step::Moved;
    // Restores the exact angles read at the start, so a blocked joint does not drift however long
    // the control is held.
    joint.setLocalEulerAngles(euler);
    return Step::Blocked;
}

// The joints turn by rule, not by force, so nothing else stops a bucket at the ground, a
// fence or the machine's own tracks.
bool ExcavatorControl::intrudes(const platform::Transform& part) const {
    // Triggers and inactive colliders are skipped, since they do not stand for anything solid.
    for (const auto* collider : part.sceneObject().getComponents<platform::Collider>())
        if (collider->isActiveAndEnabled() && !collider->isTrigger() && system<platform::Physics>().intrudes(*collider))
            return true;
    // Turning a joint carries everything below it, so the whole subtree is searched, ending at the
    // first hit.
    for (const platform::Transform* child : part.children())
        if (intrudes(*child)) return true;
    return false;
}

}  // namespace game
