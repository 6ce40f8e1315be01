/*
 * Detaches `mud` and gives it a falling body once this object's local z rotation turns negative.
 */
#include "game/machines/FallDown.h"

#include "platform/services/physics/RigidBody.h"
#include "platform/core/scene/FieldCodec.h"
#include "platform/core/engine/TypeRegistry.h"

namespace game {

void FallDown::describe(platform::TypeBuilder<FallDown>& type) { type.field("mud", &FallDown::mud); }

void FallDown::onFrame() {
    if (transform().localRotation().z >= 0 || !mud->activeInHierarchy() || !transform().parent()) return;
    mud->transform().setParent(nullptr);
    // The test repeats every frame while tilted, so this check keeps a second body from being
    // added.
    if (!mud->getComponent<platform::RigidBody>()) mud->addComponent<platform::RigidBody>().setUseGravity(true);
}

}  // namespace game
