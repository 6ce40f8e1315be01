#include "platform/frontend/ui/CanvasGroup.h"

#include <algorithm>

#include "platform/core/engine/SceneObject.h"
#include "platform/core/scene/FieldCodec.h"

namespace platform {

float CanvasGroup::alpha() const { return std::clamp(alpha_, 0.0f, 1.0f); }

void CanvasGroup::setAlpha(float alpha) { alpha_ = std::clamp(alpha, 0.0f, 1.0f); }

float CanvasGroup::effectiveAlpha() const {
    const Transform* parent = transform().parent();
    return alpha() * (parent ? alphaAt(parent->sceneObject()) : 1.0f);
}

float CanvasGroup::alphaAt(const SceneObject& object) {
    float alpha = 1;
    for (const Transform* at = &object.transform(); at; at = at->parent())
        for (const CanvasGroup* group : at->sceneObject().getComponents<CanvasGroup>())
            if (group->enabled()) alpha *= group->alpha();
    return alpha;
}

void CanvasGroup::describe(TypeBuilder<CanvasGroup>& type) { type.field("alpha", &CanvasGroup::alpha_); }

}  // namespace platform
