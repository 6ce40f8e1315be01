#pragma once

#include "platform/core/engine/TypeRegistry.h"
#include "platform/frontend/ui/Widget.h"

namespace platform {

class SceneObject;

// Fades everything on its object and below. Alpha only changes how things look: an element
// at alpha 0 still catches the pointer (a hidden promotion icon stays tappable).
class CanvasGroup : public Widget {
public:
    // 0 to 1; scene data outside that range reads clamped.
    float alpha() const;
    void setAlpha(float alpha);
    // This group's alpha times that of every enabled group above it.
    float effectiveAlpha() const;
    // The product of the enabled groups on the object and above it; 1 when there are none.
    static float alphaAt(const SceneObject& object);

    static void describe(TypeBuilder<CanvasGroup>& type);

private:
    float alpha_ = 1;
};

}  // namespace platform
