#include "game/machines/HookFeedback.h"

#include "game/machines/AttachOnCollision_QR2.h"
#include "game/machines/Notice.h"
#include "platform/core/engine/RequireComponent.h"
#include "platform/core/engine/TypeRegistry.h"
#include "platform/core/scene/FieldCodec.h"

namespace game {

void HookFeedback::describe(platform::TypeBuilder<HookFeedback>& type) {
    type.field("pickClip", &HookFeedback::pickClip).field("dropClip", &HookFeedback::dropClip);
}

void HookFeedback::onFrame() {
    const auto& hook = platform::requireComponent<AttachOnCollision_QR2>(sceneObject(), "AttachOnCollision_QR2");
    const std::string now = hook.picked ? hook.picked->name() : std::string();
    if (now == carried_) return;
    if (!now.empty()) Notice::post(engine(), "Took " + now, pickClip);
    else Notice::post(engine(), "Let go of " + carried_, dropClip);
    carried_ = now;
}

}  // namespace game
