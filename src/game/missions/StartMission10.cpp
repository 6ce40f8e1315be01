/*
 * On its first frame, hooks the mission button so that a click activates the drag panel. The
 * listener tests its handle before using this component.
 */
#include "game/missions/StartMission10.h"

#include "platform/core/scene/FieldCodec.h"
#include "platform/frontend/ui/Button.h"

namespace game {

void StartMission10::describe(platform::TypeBuilder<StartMission10>& type) {
    type.field("Btnmission", &StartMission10::Btnmission).field("Drag", &StartMission10::Drag);
}

void StartMission10::onFirstFrame() {
    Btnmission->onClick.addListener([self = platform::Handle<StartMission10>(this)] {
        if (self) self->Drag->setActive(true);
    });
}

}  // namespace game
