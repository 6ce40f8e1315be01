/*
 * Ends a cut-scene on request by hiding its objects, showing the mission's, and then hiding the
 * button's holder. A routine that tests its set, as StartMovie's does, stops early once Movie is
 * inactive.
 */
#include "game/missions/StopMovie.h"

#include "platform/core/engine/Errors.h"
#include "platform/core/scene/FieldCodec.h"

namespace game {

void StopMovie::describe(platform::TypeBuilder<StopMovie>& type) {
    type.field("Movie", &StopMovie::Movie)
        .field("Camera", &StopMovie::Camera)
        .field("Mission", &StopMovie::Mission)
        .field("Pnmission", &StopMovie::Pnmission)
        .field("BtnMiision", &StopMovie::BtnMiision)
        .field("Pause", &StopMovie::Pause)
        .field("Dialogue", &StopMovie::Dialogue)
        .field("Fade", &StopMovie::Fade)
        .method("Stop", &StopMovie::Stop);
}

void StopMovie::Stop() {
    for (const auto* hidden : {&Movie, &Camera, &Dialogue, &Fade}) (*hidden)->setActive(false);
    for (const auto* shown : {&Mission, &Pause, &Pnmission, &BtnMiision}) (*shown)->setActive(true);
    // The holder goes last because this object sits beneath it; if there is none, the switches
    // above have already been made.
    platform::Transform* holder = transform().parent();
    if (!holder) throw platform::MissingReference("\"" + sceneObject().path() + "\" has no parent, the skip button's holder");
    holder->sceneObject().setActive(false);
}

}  // namespace game
