/*
 * Finds the canvas an object belongs to by walking up its parents, and supplies the screen
 * rectangle and scale that RectTransform lays objects out with.
 */
#include "platform/ui/Canvas.h"

#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/device/Device.h"
#include "platform/scene/FieldCodec.h"

namespace platform {

Canvas* Canvas::of(const SceneObject& object) {
    for (const Transform* at = &object.transform(); at; at = at->parent())
        if (Canvas* canvas = at->sceneObject().getComponent<Canvas>()) return canvas;
    return nullptr;
}

bool Canvas::showsObject(const SceneObject& object) {
    bool found = false;
    for (const Transform* at = &object.transform(); at; at = at->parent())
        if (const Canvas* canvas = at->sceneObject().getComponent<Canvas>()) {
            // One disabled canvas anywhere up the chain hides the object, so the walk goes on past
            // the first canvas found.
            if (!canvas->isActiveAndEnabled()) return false;
            found = true;
        }
    return found;
}

Rect Canvas::screenRect(const Device& device) {
    return {0, 0, static_cast<float>(device.screenWidth()), static_cast<float>(device.screenHeight())};
}

float Canvas::scaleFactor(const Device& device) {
    // The geometric mean of both ratios: doubling width and height doubles the factor, doubling
    // the width alone gives about 1.41 times.
    return std::sqrt(static_cast<float>(device.screenWidth()) / referenceWidth *
                     (static_cast<float>(device.screenHeight()) / referenceHeight));
}

void Canvas::describe(TypeBuilder<Canvas>& type) { type.field("sortingOrder", &Canvas::sortingOrder); }

}  // namespace platform
