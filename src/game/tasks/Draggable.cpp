/*
 * Moves an icon with the pointer and returns it to its starting place when the drag ends. The
 * first frame records that place in pos1, the drag events put the icon at the pointer, and the
 * drag end starts a linear tween back. The icon stays out of pointer raycasts from the start of a
 * drag until that tween completes.
 */
#include "game/tasks/Draggable.h"

#include "game/flow/ActionFeedback.h"
#include "platform/core/engine/RequireComponent.h"
#include "platform/core/engine/SceneObject.h"
#include "platform/core/scene/FieldCodec.h"
#include "platform/frontend/ui/Image.h"
#include "platform/frontend/ui/PointerEvent.h"
#include "platform/frontend/ui/RectTransform.h"
#include "platform/frontend/ui/UiTweens.h"

namespace game {
namespace {

constexpr float FlyBackSeconds = 0.5f;

platform::RectTransform& rectOf(const platform::SceneObject& object) {
    return platform::requireComponent<platform::RectTransform>(object, "RectTransform");
}

platform::Image& imageOf(const platform::SceneObject& object) {
    return platform::requireComponent<platform::Image>(object, "Image");
}

}  // namespace

void Draggable::describe(platform::TypeBuilder<Draggable>& type) {
    type.field("Sprite", &Draggable::Sprite)
        .field("pos1", &Draggable::pos1)
        .field("lastpos", &Draggable::lastpos)
        .field("event_true", &Draggable::event_true)
        .field("dragend", &Draggable::dragend)
        .field("rightplace", &Draggable::rightplace);
}

platform::SceneObject& Draggable::icon() const {
    // Calling front() on an empty vector is undefined behaviour, so an unfilled list becomes a
    // named error here instead.
    if (Sprite.empty()) throw platform::MissingReference("Sprite is empty: element 0 is the icon to drag");
    return *Sprite.front();
}

void Draggable::onFirstFrame() {
    rightplace = false;
    // An anchored position has two components; z is filled with 0 and dropped again wherever pos1
    // is converted back to a vec2.
    pos1 = glm::vec3(rectOf(icon()).anchoredPosition, 0);
}

void Draggable::placeIcon(glm::vec2 screenPoint) { rectOf(icon()).setScreenPosition(screenPoint); }

void Draggable::onBeginDrag(const platform::PointerEvent& event) {
    dragend = false;
    ActionFeedback::picked(*this, icon());
    placeIcon(event.position);
    imageOf(icon()).raycastTarget = false;
}

void Draggable::onDrag(const platform::PointerEvent& event) {
    event_true = true;
    dragend = false;
    lastpos = glm::vec3(event.position, 0);
    placeIcon(event.position);
}

void Draggable::onEndDrag(const platform::PointerEvent&) {
    event_true = false;
    dragend = true;
    if (rightplace) return;
    ActionFeedback::refused(*this, icon());
    platform::SceneObject& moved = icon();
    // The callback runs half a second later, when the image may be gone, so it keeps a handle and
    // tests it instead of holding a reference.
    platform::tweenAnchoredPosition(rectOf(moved), glm::vec2(pos1), FlyBackSeconds)
        .ease(platform::Ease::Linear)
        .onComplete([image = platform::Handle<platform::Image>(&imageOf(moved))] {
            if (image) image->raycastTarget = true;
        });
}

// Jumps home without a tween, and moves the object passed in, which need not be the icon.
void Draggable::returntoposition(platform::SceneObject& obj) { rectOf(obj).anchoredPosition = glm::vec2(pos1); }

void Draggable::destroy(platform::SceneObject& gb) { Behaviour::destroy(gb); }

}  // namespace game
