/*
 * Fades a CanvasGroup through the engine's tweens, starting one when enabled and cancelling by
 * group when disabled.
 */
#include "platform/ui/UiFade.h"

#include "platform/core/Engine.h"
#include "platform/core/RequireComponent.h"
#include "platform/scene/FieldCodec.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiTweens.h"

namespace platform {

void UiFade::describe(TypeBuilder<UiFade>& type) {
    type.field("from", &UiFade::from).field("to", &UiFade::to).field("duration", &UiFade::duration);
}

void UiFade::onEnable() {
    auto& group = requireComponent<CanvasGroup>(sceneObject(), "CanvasGroup");
    // Must come before tweenAlpha, which takes the group's current alpha as its starting value.
    group.setAlpha(from);
    tweenAlpha(group, to, duration);
}

// Shown again later, it starts over rather than finishing an old fade.
void UiFade::onDisable() {
    // A group that is already gone leaves nothing to cancel.
    if (auto* group = sceneObject().getComponent<CanvasGroup>()) engine().system<Tweens>().cancel(*group);
}

}  // namespace platform
