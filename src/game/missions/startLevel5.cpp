/*
 * A click on the mission button shows the hand hint and queues Off to hide it again. The listener
 * is added on the first frame and tests its handle before use.
 */
#include "game/missions/startLevel5.h"

#include "platform/core/scene/FieldCodec.h"
#include "platform/frontend/ui/Button.h"

namespace game {

void startLevel5::describe(platform::TypeBuilder<startLevel5>& type) {
    type.field("Btnmission", &startLevel5::Btnmission)
        .field("HandAnim", &startLevel5::HandAnim)
        .field("time", &startLevel5::time)
        .method("Off", &startLevel5::Off);
}

void startLevel5::onFirstFrame() {
    Btnmission->onClick.addListener([self = platform::Handle<startLevel5>(this)] {
        if (self) self->showHint();
    });
}

void startLevel5::showHint() {
    HandAnim->setActive(true);
    // With time left at its default of 0, Off is queued with no delay.
    invoke("Off", time);
}

void startLevel5::Off() { HandAnim->setActive(false); }

}  // namespace game
