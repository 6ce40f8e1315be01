#include "platform/ui/RectTransform.h"

#include "platform/core/Engine.h"
#include "platform/device/Device.h"
#include "platform/scene/FieldCodec.h"
#include "platform/ui/Canvas.h"

namespace platform {
namespace {

Rect parentRectOf(const SceneObject& object) {
    const Transform* parent = object.transform().parent();
    if (!parent || object.getComponent<Canvas>()) return Canvas::screenRect(object.engine().device());
    return RectTransform::screenRectOf(parent->sceneObject());
}

}  // namespace

Rect RectTransform::screenRectOf(const SceneObject& object) {
    Device& device = object.engine().device();
    if (object.getComponent<Canvas>()) return Canvas::screenRect(device);
    const Rect parent = parentRectOf(object);
    const RectTransform* own = object.getComponent<RectTransform>();
    return own ? own->rectIn(parent, Canvas::scaleFactor(device)) : parent;
}

Rect RectTransform::screenRect() const { return screenRectOf(sceneObject()); }

glm::vec2 RectTransform::anchorPoint(const Rect& parent) const {
    return parent.position() + (anchorMin + (anchorMax - anchorMin) * pivot) * parent.size();
}

Rect RectTransform::rectIn(const Rect& parent, float scale) const {
    const glm::vec2 size = (anchorMax - anchorMin) * parent.size() + sizeDelta * scale;
    const glm::vec2 topLeft = anchorPoint(parent) + anchoredPosition * scale - pivot * size;
    return {topLeft.x, topLeft.y, size.x, size.y};
}

void RectTransform::setScreenPosition(glm::vec2 point) {
    const float scale = Canvas::scaleFactor(engine().device());
    anchoredPosition = (point - anchorPoint(parentRectOf(sceneObject()))) / scale;
}

void RectTransform::describe(TypeBuilder<RectTransform>& type) {
    type.field("anchorMin", &RectTransform::anchorMin)
        .field("anchorMax", &RectTransform::anchorMax)
        .field("pivot", &RectTransform::pivot)
        .field("sizeDelta", &RectTransform::sizeDelta)
        .field("anchoredPosition", &RectTransform::anchoredPosition);
}

}  // namespace platform
