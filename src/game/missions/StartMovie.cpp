/*
 * Plays a timed cut-scene as one routine, started when the player's machine enters the trigger.
 * The trigger handler also records the machine's root, which the routine hides later. The routine
 * then switches scene objects between waits, and before its last step checks whether the set is
 * still active, which is how a skip from outside ends it early.
 */
#include "game/missions/StartMovie.h"

#include "game/missions/MissionSupport.h"
#include "platform/services/animation/Animator.h"
#include "platform/core/engine/Errors.h"
#include "platform/core/engine/Log.h"
#include "platform/core/engine/RequireComponent.h"
#include "platform/services/physics/Collider.h"
#include "platform/frontend/visual/SpriteRenderer.h"
#include "platform/core/scene/FieldCodec.h"
#include "platform/core/time/Routine.h"
#include "platform/frontend/ui/Text.h"

namespace game {
namespace {

constexpr float flightSeconds = 3;

}  // namespace

void StartMovie::describe(platform::TypeBuilder<StartMovie>& type) {
    type.field("Boss", &StartMovie::Boss)
        .field("Worker", &StartMovie::Worker)
        .field("Movie", &StartMovie::Movie)
        .field("FadeIn", &StartMovie::FadeIn)
        .field("FadeOut", &StartMovie::FadeOut)
        .field("Fade", &StartMovie::Fade)
        .field("oldCam", &StartMovie::oldCam)
        .field("Camera", &StartMovie::Camera)
        .field("campostion", &StartMovie::campostion)
        .field("btn", &StartMovie::btn)
        .field("btn3", &StartMovie::btn3)
        .field("Mission1", &StartMovie::Mission1)
        .field("Arrow", &StartMovie::Arrow)
        .field("BossD1", &StartMovie::BossD1)
        .field("pnmission", &StartMovie::pnmission)
        .field("WorkerD1", &StartMovie::WorkerD1)
        .field("car", &StartMovie::car);
}

void StartMovie::onTriggerEnter(platform::Collider& other) {
    if (!isPlayerMachine(other)) return;
    // Next reads car after its first 2-second wait, so the assignment that follows is in time even
    // if the routine begins at once.
    startRoutine(Next());
    // The machine's root: the collider that enters sits two levels below it.
    car = grandparent(other.sceneObject());
    // Without a root to hide the scene still plays rather than stopping on a black screen.
    if (!car)
        log().error("StartMovie on \"" + sceneObject().path() + "\": \"" + other.sceneObject().path() +
                    "\" is tagged Mycar but has no grandparent, the machine's root to hide");
}

// The speaker handle is dereferenced unchecked, so Boss and Worker must both be set, each with an
// Animator on the object itself.
void StartMovie::talk(const platform::Handle<platform::SceneObject>& speaker, bool talking) {
    platform::requireComponent<platform::Animator>(*speaker, "Animator").setBool("talk", talking);
}

// Each co_await returns control to the engine, so other code can change these objects between
// steps. The waits add up to 2 + 3 + 3 + 7 + 4 + 3 = 22 s; changing one shifts every step after
// it.
platform::Routine StartMovie::Next() {
    Fade->setActive(true);
    FadeIn->setActive(true);
    btn->setActive(false);
    co_await platform::waitSeconds(2);

    // The swap from play to cut-scene happens here, after the fade to black has had its 2 seconds,
    // so the player does not see objects vanish.
    Arrow->setActive(false);
    setActiveIfPresent(car, false);
    FadeIn->setActive(false);
    // Just the marker's sprite is hidden; its object stays active while this routine is still
    // running on it.
    platform::requireComponent<platform::SpriteRenderer>(sceneObject(), "SpriteRenderer").setEnabled(false);
    FadeOut->setActive(true);
    // The new camera comes on before the old one goes off, so there is no step between them with
    // neither active.
    Camera->setActive(true);
    oldCam->setActive(false);
    Movie->setActive(true);
    co_await platform::waitSeconds(3);

    FadeOut->setActive(false);
    flyTo(Camera->transform(), campostion->transform(), flightSeconds);
    // Waits on the same constant as the flight, so the boss starts talking when the camera
    // arrives, even if the duration is changed.
    co_await platform::waitSeconds(flightSeconds);

    talk(Boss, true);
    BossD1->setActive(true);
    co_await platform::waitSeconds(7);

    BossD1->setActive(false);
    talk(Boss, false);
    WorkerD1->setActive(true);
    talk(Worker, true);
    co_await platform::waitSeconds(4);

    WorkerD1->setActive(false);
    FadeIn->setActive(true);
    co_await platform::waitSeconds(3);

    // Skipped: the player already has the mission and may have finished it since; writing it
    // again would bring back a done mission's text, controls and truck.
    if (!Movie->activeSelf()) co_return;
    FadeIn->setActive(false);
    Fade->setActive(false);
    Movie->setActive(false);
    pnmission->text = "Go to the office building.";
    // The panel is found from the text's place in the hierarchy, two levels up, so moving the text
    // changes which object is shown. A missing panel throws before btn and Mission1 are switched
    // on.
    platform::SceneObject* panel = grandparent(pnmission->sceneObject());
    if (!panel) throw platform::MissingReference("pnmission \"" + pnmission->sceneObject().path() + "\" has no grandparent, the mission panel");
    panel->setActive(true);
    btn->setActive(true);
    Mission1->setActive(true);
}

}  // namespace game
