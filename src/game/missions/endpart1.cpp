/*
 * Starts a short routine when the player's machine enters the trigger, switching on the fade
 * object and its fade-in. Nothing here switches them off again, so the black screen lasts until
 * other code acts.
 */
#include "game/missions/endpart1.h"

#include "game/missions/MissionSupport.h"
#include "platform/services/physics/Collider.h"
#include "platform/core/scene/FieldCodec.h"
#include "platform/core/time/Routine.h"

namespace game {

void endpart1::describe(platform::TypeBuilder<endpart1>& type) {
    type.field("Fade", &endpart1::Fade).field("FadeIn", &endpart1::FadeIn).field("FadeOut", &endpart1::FadeOut);
}

void endpart1::onTriggerEnter(platform::Collider& other) {
    if (isPlayerMachine(other)) startRoutine(fadeToBlack());
}

platform::Routine endpart1::fadeToBlack() {
    Fade->setActive(true);
    FadeIn->setActive(true);
    co_await platform::waitSeconds(2);
}

}  // namespace game
