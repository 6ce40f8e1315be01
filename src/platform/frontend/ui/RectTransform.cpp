#include "platform/frontend/ui/RectTransform.h"

#include "platform/core/engine/Engine.h"
#include "platform/services/device/Device.h"
#include "platform/core/scene/FieldCodec.h"
#include "platform/frontend/ui/Canvas.h"

namespace platform {
namespace {

RectTransform::Placement parentPlacementOf(const SceneObject& object) {
    const Transform* parent = object.transform().parent();
    if (!parent || object.getComponent<Canvas>()) {
        const Device& device = object.engine().device();
        return {Canvas::screenRect(device), glm::vec2(Canvas::scaleFactor(device))};
    }
    return RectTransform::placementOf(parent->sceneObject());
}

// A pulse or blink scales an element about its pivot, and its children with it.
Rect scaledAboutPivot(const Rect& rect, glm::vec2 pivot, glm::vec2 scale) {
    const glm::vec2 pivotPoint = rect.position() + pivot * rect.size();
    const glm::vec2 size = rect.size() * scale;
    const glm::vec2 topLeft = pivotPoint - pivot * size;
    return {topLeft.x, topLeft.y, size.x, size.y};
}

}  // namespace

RectTransform::Placement RectTransform::placementOf(const SceneObject& object) {
    if (object.getComponent<Canvas>()) return parentPlacementOf(object);
    const Placement parent = parentPlacementOf(object);
    const RectTransform* own = object.getComponent<RectTransform>();
    return own ? own->placementIn(parent) : parent;
}

RectTransform::Placement RectTransform::placementIn(const Placement& parent) const {
    const glm::vec2 localScale = glm::vec2(transform().localScale());
    return {scaledAboutPivot(rectIn(parent.rect, parent.scale), pivot, localScale), parent.scale * localScale};
}

Rect RectTransform::screenRectOf(const SceneObject& object) { return placementOf(object).rect; }

Rect RectTransform::screenRect() const { return screenRectOf(sceneObject()); }

glm::vec2 RectTransform::anchorPoint(const Rect& parent) const {
    return parent.position() + (anchorMin + (anchorMax - anchorMin) * pivot) * parent.size();
}

Rect RectTransform::rectIn(const Rect& parent, glm::vec2 scale) const {
    const glm::vec2 size = (anchorMax - anchorMin) * parent.size() + sizeDelta * scale;
    const glm::vec2 topLeft = anchorPoint(parent) + anchoredPosition * scale - pivot * size;
    return {topLeft.x, topLeft.y, size.x, size.y};
}

void RectTransform::setScreenPosition(glm::vec2 point) {
    const Placement parent = parentPlacementOf(sceneObject());
    anchoredPosition = (point - anchorPoint(parent.rect)) / parent.scale;
}

void RectTransform::describe(TypeBuilder<RectTransform>& type) {
    type.field("anchorMin", &RectTransform::anchorMin)
        .field("anchorMax", &RectTransform::anchorMax)
        .field("pivot", &RectTransform::pivot)
        .field("sizeDelta", &RectTransform::sizeDelta)
        .field("anchoredPosition", &RectTransform::anchoredPosition);
}

}  // namespace platform
