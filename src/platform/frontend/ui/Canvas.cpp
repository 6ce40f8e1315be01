#include "platform/frontend/ui/Canvas.h"

#include <algorithm>

#include "platform/core/engine/Engine.h"
#include "platform/core/engine/SceneObject.h"
#include "platform/services/device/Device.h"
#include "platform/core/scene/FieldCodec.h"
#include "platform/frontend/ui/Ui.h"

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
            if (!canvas->isActiveAndEnabled()) return false;
            found = true;
        }
    return found;
}

// The screen inside its safe area and without a banner's rows, so neither a notch nor a banner
// covers a control.
Rect Canvas::screenRect(const Device& device) {
    const Device::Insets& safe = device.safeAreaInsets();
    const int top = std::max(safe.top, device.reservedTop());
    const int bottom = std::max(safe.bottom, device.reservedBottom());
    const int width = std::max(1, device.screenWidth() - safe.left - safe.right);
    const int height = std::max(1, device.screenHeight() - top - bottom);
    return {static_cast<float>(safe.left), static_cast<float>(top), static_cast<float>(width),
            static_cast<float>(height)};
}

float Canvas::scaleFactor(const Device& device) {
    const Rect screen = screenRect(device);
    return Device::layoutScale(screen.width, screen.height);
}

// Found rather than required: a canvas made in an engine without a UI shows nowhere.
void Canvas::onEnable() {
    if (Ui* ui = engine().findSystem<Ui>()) ui->addCanvas(*this);
}

void Canvas::onDisable() {
    if (Ui* ui = engine().findSystem<Ui>()) ui->removeCanvas(*this);
}

void Canvas::describe(TypeBuilder<Canvas>& type) { type.field("sortingOrder", &Canvas::sortingOrder); }

}  // namespace platform
