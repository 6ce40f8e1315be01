/*
 * Runs a timed change of phase when the player's machine enters the trigger. The routine shows the
 * fade, waits, has switchPhase swap the scene's objects in one go, then waits again before
 * clearing the fade away. Nearly all the handles are used without a check, so the scene data has
 * to fill them.
 */
#include "game/missions/EndMissionNext.h"

#include "game/missions/MissionSupport.h"
#include "platform/core/engine/Log.h"
#include "platform/core/engine/RequireComponent.h"
#include "platform/services/physics/BoxCollider.h"
#include "platform/services/physics/Collider.h"
#include "platform/frontend/visual/SpriteRenderer.h"
#include "platform/core/scene/FieldCodec.h"
#include "platform/core/time/Routine.h"
#include "platform/frontend/ui/Text.h"

namespace game {
namespace {

constexpr double fadeSeconds = 3;

}  // namespace

void EndMissionNext::describe(platform::TypeBuilder<EndMissionNext>& type) {
    type.field("Fade", &EndMissionNext::Fade)
        .field("FadeIn", &EndMissionNext::FadeIn)
        .field("FadeOut", &EndMissionNext::FadeOut)
        .field("Mission1", &EndMissionNext::Mission1)
        .field("Mission2", &EndMissionNext::Mission2)
        .field("carControls", &EndMissionNext::carControls)
        .field("TowerCraneControls", &EndMissionNext::TowerCraneControls)
        .field("Arrow", &EndMissionNext::Arrow)
        .field("PnMission", &EndMissionNext::PnMission)
        .field("mission", &EndMissionNext::mission)
        .field("missiontex", &EndMissionNext::missiontex);
}

void EndMissionNext::onTriggerEnter(platform::Collider& other) {
    if (isPlayerMachine(other)) startRoutine(Next());
}

// With fadeSeconds at 3, the fade-in starts at 0 s, the swap comes at about 3 s and the fade
// objects go at about 6 s. The trigger callback returns without waiting for this.
platform::Routine EndMissionNext::Next() {
    Fade->setActive(true);
    FadeIn->setActive(true);
    co_await platform::waitSeconds(fadeSeconds);
    // The swap sits between the waits so that the fade-in has had its time before objects change;
    // it also exchanges FadeIn for FadeOut, which the second wait then lets play.
    switchPhase();
    co_await platform::waitSeconds(fadeSeconds);
    log().info("yes it is here");
    FadeOut->setActive(false);
    Fade->setActive(false);
}

void EndMissionNext::switchPhase() {
    platform::requireComponent<platform::SpriteRenderer>(sceneObject(), "SpriteRenderer").setEnabled(false);
    platform::requireComponent<platform::BoxCollider>(sceneObject(), "BoxCollider").setEnabled(false);
    Mission1->setActive(false);
    Mission2->setActive(true);
    // carControls is optional, but it decides for both: without it TowerCraneControls is left
    // untouched, and with it TowerCraneControls must be set as well.
    if (carControls) {
        carControls->setActive(false);
        TowerCraneControls->setActive(true);
    }
    setActiveIfPresent(Arrow, false);
    FadeIn->setActive(false);
    FadeOut->setActive(true);
    // The text is filled in before its panel setting, PnMission, is made active, so the new
    // wording is in place when that object appears.
    missiontex->text = mission;
    PnMission->setActive(true);
}

}  // namespace game
