/*
 * Activates a level's six optional starting objects once, on the first frame, whichever group
 * their slot belongs to.
 */
#include "game/missions/StartMissiontemp.h"

#include "game/missions/MissionSupport.h"
#include "platform/core/scene/FieldCodec.h"

namespace game {

void StartMissiontemp::describe(platform::TypeBuilder<StartMissiontemp>& type) {
    type.field("Active1", &StartMissiontemp::Active1)
        .field("Active2", &StartMissiontemp::Active2)
        .field("Active3", &StartMissiontemp::Active3)
        .field("Deactive1", &StartMissiontemp::Deactive1)
        .field("Deactive2", &StartMissiontemp::Deactive2)
        .field("Deactive3", &StartMissiontemp::Deactive3);
}

void StartMissiontemp::onFirstFrame() {
    // The list holds pointers, so the handles are not copied; a slot left empty is skipped by the
    // helper.
    for (const auto* slot : {&Active1, &Active2, &Active3, &Deactive1, &Deactive2, &Deactive3})
        setActiveIfPresent(*slot, true);
}

}  // namespace game
