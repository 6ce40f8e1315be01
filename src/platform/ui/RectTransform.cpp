/*
 * Turns anchors, pivot, size and offset into screen pixels. screenRectOf and parentRectOf call
 * each other up the hierarchy until a canvas or a root object yields the whole screen, and each
 * rectangle is then laid out inside its parent's. Nothing is cached, so a change to a parent shows
 * in the next call.
 */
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

// A transform's scale (a pulse, a blink) grows or shrinks the rectangle about its pivot, as it
// does the rectangles of its children, which are laid out inside it.
Rect scaledAboutPivot(const Rect& rect, glm::vec2 pivot, glm::vec2 scale) {
    if (scale == glm::vec2(1)) return rect;
    const glm::vec2 size = rect.size() * glm::abs(scale);
    // Width 100 at x 0 with pivot 0.5 and scale 2 becomes 200 wide at 0 + 0.5 * (100 - 200) = -50.
    const glm::vec2 topLeft = rect.position() + pivot * (rect.size() - size);
    return {topLeft.x, topLeft.y, size.x, size.y};
}

}  // namespace

Rect RectTransform::screenRectOf(const SceneObject& object) {
    Device& device = object.engine().device();
    if (object.getComponent<Canvas>()) return Canvas::screenRect(device);
    const Rect parent = parentRectOf(object);
    const RectTransform* own = object.getComponent<RectTransform>();
    // A plain object between two rectangles hands its parent's on unchanged.
    if (!own) return parent;
    return scaledAboutPivot(own->rectIn(parent, Canvas::scaleFactor(device)), own->pivot,
                            glm::vec2(object.transform().localScale()));
}

Rect RectTransform::screenRect() const { return screenRectOf(sceneObject()); }

glm::vec2 RectTransform::anchorPoint(const Rect& parent) const {
    return parent.position() + (anchorMin + (anchorMax - anchorMin) * pivot) * parent.size();
}

Rect RectTransform::rectIn(const Rect& parent, float scale) const {
    // Anchors 0 to 1 in a parent 800 wide with sizeDelta -20 at scale 1 give 780; with pivot 0.5
    // and no offset the left edge is 400 - 390 = 10.
    const glm::vec2 size = (anchorMax - anchorMin) * parent.size() + sizeDelta * scale;
    const glm::vec2 topLeft = anchorPoint(parent) + anchoredPosition * scale - pivot * size;
    return {topLeft.x, topLeft.y, size.x, size.y};
}

void RectTransform::setScreenPosition(glm::vec2 point) {
    const float scale = Canvas::scaleFactor(engine().device());
    // Solves rectIn for the offset, so that the pivot lands on `point`.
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
