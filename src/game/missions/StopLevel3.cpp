/*
 * Parks the player's machine when it enters the trigger: controls and arrow go off, a tween
 * carries the machine to the set pose, and the view changes camera. The machine is kept in my so
 * that the delayed OnAnimatre can find it.
 */
#include "game/missions/StopLevel3.h"

#include "game/missions/MissionSupport.h"
#include "platform/services/animation/Animator.h"
#include "platform/core/engine/RequireComponent.h"
#include "platform/services/physics/Collider.h"
#include "platform/services/physics/RigidBody.h"
#include "platform/frontend/visual/SpriteRenderer.h"
#include "platform/core/scene/FieldCodec.h"

namespace game {
namespace {

constexpr float parkSeconds = 3;

// Locks all three axes of position and rotation, so forces and collisions no longer push or turn
// the body while the tween moves its transform.
void freezeAll(platform::RigidBody& body) {
    body.setFreezePosition(glm::bvec3(true));
    body.setFreezeRotation(glm::bvec3(true));
}

}  // namespace

void StopLevel3::describe(platform::TypeBuilder<StopLevel3>& type) {
    type.field("position", &StopLevel3::position)
        .field("OldCam", &StopLevel3::OldCam)
        .field("NewCam", &StopLevel3::NewCam)
        .field("CarControls", &StopLevel3::CarControls)
        .field("Arrow", &StopLevel3::Arrow)
        .field("my", &StopLevel3::my)
        .method("OnAnimatre", &StopLevel3::OnAnimatre);
}

void StopLevel3::onTriggerEnter(platform::Collider& other) {
    if (!isPlayerMachine(other)) return;
    Arrow->setActive(false);
    CarControls->setActive(false);
    flyTo(other.transform(), position->transform(), parkSeconds);
    // The body of the collider's own object, not one further up.
    freezeAll(platform::requireComponent<platform::RigidBody>(other.sceneObject(), "RigidBody"));
    platform::requireComponent<platform::SpriteRenderer>(sceneObject(), "SpriteRenderer").setEnabled(false);
    OldCam->setActive(false);
    NewCam->setActive(true);
    my = other.sceneObject();
    // The glide lasts 3 s and this delay is 2, so the animation is enabled during the glide's last
    // second.
    invoke("OnAnimatre", 2);
}

void StopLevel3::OnAnimatre() {
    // Relies on onTriggerEnter having set my, and on the Animator sitting on the machine's first
    // child.
    platform::requireComponent<platform::Animator>(my->transform().child(0).sceneObject(), "Animator").setEnabled(true);
}

}  // namespace game
