/*
 * Reacts to a collider tagged "Mycar" entering the trigger by logging it, showing an object and
 * posting a notice.
 */
#include "game/machines/DriveMarker.h"

#include "game/machines/Notice.h"
#include "platform/core/engine/Log.h"
#include "platform/core/engine/TypeRegistry.h"
#include "platform/services/physics/Collider.h"
#include "platform/core/scene/FieldCodec.h"

namespace game {

void DriveMarker::describe(platform::TypeBuilder<DriveMarker>& type) {
    type.field("reached", &DriveMarker::reached).field("reachedClip", &DriveMarker::reachedClip);
}

void DriveMarker::onTriggerEnter(platform::Collider& other) {
    // Nothing remembers an earlier arrival, so every new entry posts again, while `reached` is
    // only ever switched on.
    if (!other.sceneObject().compareTag("Mycar")) return;
    log().info("Mycar reached " + sceneObject().name());
    if (reached) reached->setActive(true);
    Notice::post(engine(), "Reached " + sceneObject().name(), reachedClip);
}

}  // namespace game
