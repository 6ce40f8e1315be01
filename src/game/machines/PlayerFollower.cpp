/*
 * Walks an object towards targetPlayer on the physics step and stops it for good once it has come
 * near. Each step measures the straight-line distance, height included, and then either walks,
 * latches isNear with the idle clip, or leaves everything as it was. The first frame must run
 * before any step, since it fetches the controller and animation that the steps use. moveDirection
 * carries the velocity from one step to the next, which is what lets a fall build up.
 */
#include "game/machines/PlayerFollower.h"

#include <string>

#include "platform/core/engine/RequireComponent.h"
#include "platform/services/animation/Animation.h"
#include "platform/core/engine/Decimal.h"
#include "platform/core/engine/Euler.h"
#include "platform/core/engine/Log.h"
#include "platform/services/physics/CharacterController.h"
#include "platform/core/scene/FieldCodec.h"
#include "platform/core/engine/TypeRegistry.h"
#include "platform/core/time/GameClock.h"

namespace game {
namespace {

// Closer than this the worker stops walking; arriving is decided within arrivalDistance.
constexpr float stopDistance = 3;
constexpr float arrivalDistance = 5;
// The walk vector is ten units long before the speed scales it.
const glm::vec3 walkVector{0, 0, 10};

}  // namespace

void PlayerFollower::describe(platform::TypeBuilder<PlayerFollower>& type) {
    type.field("controller", &PlayerFollower::controller)
        .field("moveDirection", &PlayerFollower::moveDirection)
        .field("maxForwardSpeed", &PlayerFollower::maxForwardSpeed)
        .field("gravity", &PlayerFollower::gravity)
        .field("Idle", &PlayerFollower::Idle)
        .field("Walk", &PlayerFollower::Walk)
        .field("targetPlayer", &PlayerFollower::targetPlayer)
        .field("followRange", &PlayerFollower::followRange)
        .field("isNear", &PlayerFollower::isNear);
}

void PlayerFollower::onFirstFrame() {
    controller = sceneObject().getComponent<platform::CharacterController>();
    animation = platform::requireComponent<platform::Animation>(sceneObject(), "Animation");
    animation->clip = Idle;
    animation->wrapMode = platform::WrapMode::Loop;
    animation->play();
}

void PlayerFollower::onPhysicsStep() {
    const glm::vec3 toTarget = targetPlayer->position() - transform().position();
    const float distance = glm::length(toTarget);
    log().info("Distance: " + platform::decimal(distance));
    // With followRange 20, a distance of 12 walks, and so does 4, because arrival is tested only
    // once this condition fails. At 3 or less the other branch latches isNear, and from then on
    // this condition can't hold again.
    if (distance <= static_cast<float>(followRange) && distance > stopDistance && !isNear) {
        follow(toTarget, static_cast<float>(platform::GameClock::fixedDeltaTime));
        setClip(Walk);
    } else {
        // Out of range, or already arrived with the target gone further off, the step ends here,
        // so the clip is neither changed nor replayed.
        if (distance > arrivalDistance) return;
        isNear = true;
        setClip(Idle);
    }
    animation->play();
}

void PlayerFollower::follow(glm::vec3 toTarget, float dt) {
    platform::Transform& own = transform();
    // The step time is the slerp fraction: a 0.02 s step covers 2% of the turn still left, so the
    // worker swings round gradually and walks along its facing, not straight at the target.
    own.setRotation(glm::slerp(own.rotation(), platform::lookRotation(toTarget, {0, 1, 0}), dt));
    log().info("InSide Outer IF");
    // Off the ground the worker keeps its last horizontal motion and only falls.
    if (controller->isGrounded()) {
        log().info("Inside Inner IF");
        moveDirection = own.transformDirection(walkVector) * maxForwardSpeed;
    }
    // Gravity changes the velocity and the next line turns velocity into distance, hence dt in
    // both. On the ground y is rebuilt each step, so fall speed adds up only in the air.
    moveDirection.y -= gravity * dt;
    controller->move(moveDirection * dt);
}

void PlayerFollower::setClip(const std::shared_ptr<platform::AnimationClip>& clip) {
    animation->clip = clip;
    animation->wrapMode = platform::WrapMode::Once;
}

}  // namespace game
