/*
 * Filters trigger entries down to the player's machine and reports completion through a delayed
 * call, whose string must match the name registered in describe.
 */
#include "game/missions/EndMission1.h"

#include "game/missions/MissionSupport.h"
#include "platform/core/engine/TypeRegistry.h"

namespace game {

void EndMission1::describe(platform::TypeBuilder<EndMission1>& type) { type.method("Complete", &EndMission1::Complete); }

void EndMission1::onTriggerEnter(platform::Collider& other) {
    if (isPlayerMachine(other)) invoke("Complete", 2);
}

void EndMission1::Complete() { reportLevelComplete(); }

}  // namespace game
