/*
 * Runs a mission's opening as a timed chain. The first frame hides the button and panel, the
 * player's entry hides the giver and starts the camera flight, next swaps cameras and shows the
 * controls, and Stopme retires the giver's object.
 */
#include "game/missions/StartMission.h"

#include "game/missions/MissionSupport.h"
#include "platform/services/animation/Animator.h"
#include "platform/core/engine/RequireComponent.h"
#include "platform/services/physics/Collider.h"
#include "platform/frontend/visual/MeshRenderer.h"
#include "platform/core/scene/FieldCodec.h"
#include "platform/frontend/ui/Button.h"

namespace game {
namespace {

constexpr float flightSeconds = 3;
// The view switches a second before the flight would have ended.
constexpr double switchSeconds = 2;
constexpr double removeSeconds = 2;

}  // namespace

void StartMission::describe(platform::TypeBuilder<StartMission>& type) {
    type.field("CarControls", &StartMission::CarControls)
        .field("Oldcam", &StartMission::Oldcam)
        .field("Cam", &StartMission::Cam)
        .field("Btnmission", &StartMission::Btnmission)
        .field("pnmission", &StartMission::pnmission)
        .method("next", &StartMission::next)
        .method("Stopme", &StartMission::Stopme);
}

void StartMission::onFirstFrame() {
    Btnmission->sceneObject().setActive(false);
    pnmission->setActive(false);
}

void StartMission::onTriggerEnter(platform::Collider& other) {
    if (!isPlayerMachine(other)) return;
    // The giver's body is the renderer of its first child.
    platform::requireComponent<platform::MeshRenderer>(transform().child(0).sceneObject(), "MeshRenderer")
        .setEnabled(false);
    // The giver's own object stays active for now, since the delayed next and Stopme calls still
    // belong to this behaviour.
    platform::requireComponent<platform::Animator>(sceneObject(), "Animator").setEnabled(false);
    // The old camera itself is moved towards the new one's pose, so the later switch between them
    // is a short jump.
    flyTo(Oldcam->transform(), Cam->transform(), flightSeconds);
    invoke("next", switchSeconds);
}

void StartMission::next() {
    Btnmission->sceneObject().setActive(true);
    pnmission->setActive(true);
    Oldcam->setActive(false);
    Cam->setActive(true);
    CarControls->setActive(true);
    // Counted from the switch, not from the entry: 2 s plus 2 s puts Stopme about 4 s after the
    // trigger.
    invoke("Stopme", removeSeconds);
}

void StartMission::Stopme() { sceneObject().setActive(false); }

}  // namespace game
