#include "platform/frontend/ui/Ui.h"

#include <algorithm>
#include <utility>

#include "platform/core/engine/Engine.h"
#include "platform/services/input/Input.h"
#include "platform/services/input/VirtualButton.h"
#include "platform/frontend/ui/Button.h"
#include "platform/frontend/ui/Canvas.h"
#include "platform/frontend/ui/Graphic.h"
#include "platform/frontend/ui/RectTransform.h"
#include "platform/frontend/visual/Sprite.h"

namespace platform {
namespace {

bool handles(const Component& component, bool clicks) {
    const auto* behaviour = dynamic_cast<const Behaviour*>(&component);
    if (!behaviour || !behaviour->isActiveAndEnabled()) return false;
    return dynamic_cast<const Widget*>(behaviour) == nullptr || (clicks && dynamic_cast<const Button*>(behaviour));
}

// The element hit or the nearest object above it with a behaviour for the event.
SceneObject* handlerFor(SceneObject* hit, bool clicks) {
    for (Transform* at = hit ? &hit->transform() : nullptr; at; at = at->parent())
        for (const auto& component : at->sceneObject().components())
            if (handles(*component, clicks)) return &at->sceneObject();
    return nullptr;
}

bool catchesPointer(const Graphic& graphic, glm::vec2 point) {
    return graphic.raycastTarget && graphic.isActiveAndEnabled() && Canvas::showsObject(graphic.sceneObject()) &&
           RectTransform::screenRectOf(graphic.sceneObject()).contains(point);
}

}  // namespace

Ui::Ui(Engine& engine) : engine_(engine) { Sprite::addBuiltIns(engine.assets()); }

std::vector<Canvas*> Ui::activeCanvases() const {
    std::vector<Canvas*> canvases;
    engine_.forEachObject([&](SceneObject& object) {
        if (object.activeInHierarchy())
            for (Canvas* canvas : object.getComponents<Canvas>())
                if (canvas->isActiveAndEnabled()) canvases.push_back(canvas);
        return true;
    });
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return canvases;
}

Graphic* Ui::raycast(glm::vec2 point) const {
    Graphic* top = nullptr;
    int topOrder = 0;
    // Hierarchy order is drawing order, so among equal sorting orders the last hit wins.
    engine_.forEachObject([&](SceneObject& object) {
        if (!object.activeInHierarchy()) return true;
        for (Graphic* graphic : object.getComponents<Graphic>()) {
            if (!catchesPointer(*graphic, point)) continue;
            const int order = Canvas::of(object)->sortingOrder;
            if (!top || order >= topOrder) {
                top = graphic;
                topOrder = order;
            }
        }
        return true;
    });
    return top;
}

SceneObject* Ui::hitObject(glm::vec2 position) const {
    Graphic* hit = raycast(position);
    return hit ? &hit->sceneObject() : nullptr;
}

PointerEvent Ui::eventAt(const Press& press, glm::vec2 position, glm::vec2 delta) const {
    return PointerEvent{position,
                        delta,
                        press.pressPosition,
                        press.pressed.get(),
                        hitObject(position),
                        press.dragging ? press.dragHandler.get() : nullptr};
}

void Ui::send(SceneObject* target, const char* call, void (Behaviour::*handler)(const PointerEvent&),
              const PointerEvent& event) {
    if (!target) return;
    // Handles: a handler may add or destroy components of the target.
    std::vector<Handle<Behaviour>> receivers;
    for (const auto& component : target->components())
        if (auto* behaviour = dynamic_cast<Behaviour*>(component.get())) receivers.emplace_back(behaviour);
    for (const Handle<Behaviour>& receiver : receivers)
        if (Behaviour* behaviour = receiver.get(); behaviour && behaviour->isActiveAndEnabled())
            engine_.callBehaviour(*behaviour, call, [&] { (behaviour->*handler)(event); });
}

void Ui::press(glm::vec2 position) {
    cancel();
    pressFrom(Source::Direct, position);
}

void Ui::pressFrom(Source source, glm::vec2 position) {
    SceneObject* hit = hitObject(position);
    press_ = Press{source, position, position, handlerFor(hit, true), handlerFor(hit, false), false};
    send(press_->pressed.get(), "onPointerDown", &Behaviour::onPointerDown, eventAt(*press_, position, {0, 0}));
}

void Ui::move(glm::vec2 position) {
    if (!press_) return;
    const glm::vec2 delta = position - press_->position;
    press_->position = position;
    if (!press_->dragging && press_->dragHandler && glm::distance(position, press_->pressPosition) >= dragThreshold) {
        press_->dragging = true;
        send(press_->dragHandler.get(), "onBeginDrag", &Behaviour::onBeginDrag, eventAt(*press_, position, delta));
    }
    if (press_ && press_->dragging && delta != glm::vec2(0))
        send(press_->dragHandler.get(), "onDrag", &Behaviour::onDrag, eventAt(*press_, position, delta));
}

void Ui::release(glm::vec2 position) {
    move(position);
    if (!press_) return;
    // Over before the calls, so a handler may start the next press.
    const Press done = *std::exchange(press_, std::nullopt);
    const PointerEvent event = eventAt(done, position, {0, 0});
    send(done.pressed.get(), "onPointerUp", &Behaviour::onPointerUp, event);
    if (!done.dragging) {
        if (done.pressed && handlerFor(event.hovered, true) == done.pressed.get())
            send(done.pressed.get(), "onPointerClick", &Behaviour::onPointerClick, event);
        return;
    }
    send(handlerFor(event.hovered, false), "onDrop", &Behaviour::onDrop, event);
    send(done.dragHandler.get(), "onEndDrag", &Behaviour::onEndDrag, event);
}

void Ui::cancel() {
    if (!press_) return;
    const Press done = *std::exchange(press_, std::nullopt);
    const PointerEvent event = eventAt(done, done.position, {0, 0});
    send(done.pressed.get(), "onPointerUp", &Behaviour::onPointerUp, event);
    if (done.dragging) send(done.dragHandler.get(), "onEndDrag", &Behaviour::onEndDrag, event);
}

void Ui::buttonClicked(Button& button) const {
    for (const auto& listener : clickListeners_) listener(button);
}

void Ui::beginFrame() {
    if (Input* input = engine_.findSystem<Input>()) {
        readTouch(*input);
        readPointer(*input);
        holdControlsUnderFingers(*input);
    }
}

// Further fingers only hold on-screen controls; menus answer the first touch alone.
void Ui::holdControlsUnderFingers(Input& input) {
    for (const Input::FingerPress& press : input.fingersDownThisFrame()) {
        Graphic* hit = raycast(press.position);
        for (Transform* at = hit ? &hit->transform() : nullptr; at; at = at->parent())
            if (auto* control = at->sceneObject().getComponent<VirtualButton>()) {
                control->hold();
                if (control->pressed()) input.holdWithFinger(press.finger, *control);
                break;
            }
    }
}

// A press belongs to the source that made it, so a pointer that mirrors a touch (or the other
// way round) is not seen twice.
void Ui::readTouch(const Input& input) {
    const std::optional<Touch> touch = input.firstTouch();
    const bool owned = press_ && press_->source == Source::Touch;
    if (!touch) {
        if (owned) cancel();
        return;
    }
    switch (touch->phase) {
        case TouchPhase::Began:
            if (press_ && !owned) return;
            cancel();
            pressFrom(Source::Touch, touch->position);
            return;
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
            if (owned) move(touch->position);
            return;
        case TouchPhase::Ended:
            if (owned) release(touch->position);
            return;
        case TouchPhase::Canceled:
            if (owned) cancel();
            return;
    }
}

void Ui::readPointer(const Input& input) {
    const glm::vec2 position = input.pointerPosition();
    if (input.pointerPressedThisFrame() && (!press_ || press_->source == Source::Pointer)) {
        cancel();
        pressFrom(Source::Pointer, position);
    }
    if (!press_ || press_->source != Source::Pointer) return;
    if (input.pointerReleasedThisFrame())
        release(position);
    else if (!input.pointerHeld())
        cancel();
    else
        move(position);
}

}  // namespace platform
