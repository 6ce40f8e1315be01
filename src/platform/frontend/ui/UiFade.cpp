/*
 * Starts an alpha tween on the object's CanvasGroup at each enable and cancels it at each disable.
 */
#include "platform/frontend/ui/UiFade.h"

#include "platform/core/engine/RequireComponent.h"
#include "platform/core/engine/SceneObject.h"
#include "platform/core/scene/FieldCodec.h"
#include "platform/services/tween/Tweens.h"
#include "platform/frontend/ui/CanvasGroup.h"
#include "platform/frontend/ui/UiTweens.h"

namespace platform {

void UiFade::describe(TypeBuilder<UiFade>& type) {
    type.field("from", &UiFade::from).field("to", &UiFade::to).field("duration", &UiFade::duration);
}

void UiFade::onEnable() {
    auto& group = requireComponent<CanvasGroup>(sceneObject(), "CanvasGroup");
    // Must come before tweenAlpha, which takes the group's current alpha as its starting point.
    group.setAlpha(from);
    tweenAlpha(group, to, duration);
}

// Shown again later, it starts over rather than finishing an old fade.
void UiFade::onDisable() {
    // The group is optional here, unlike in onEnable: without one there is nothing to cancel.
    if (auto* group = sceneObject().getComponent<CanvasGroup>()) system<Tweens>().cancel(*group);
}

}  // namespace platform
