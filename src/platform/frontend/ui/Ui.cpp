#include "platform/frontend/ui/Ui.h"

#include <algorithm>
#include <compare>
#include <optional>
#include <utility>

#include "platform/core/engine/Engine.h"
#include "platform/core/settings/Settings.h"
#include "platform/services/device/Device.h"
#include "platform/services/draw2d/DrawList.h"
#include "platform/services/draw2d/ScreenLayers.h"
#include "platform/services/input/Input.h"
#include "platform/services/input/VirtualButton.h"
#include "platform/frontend/ui/Button.h"
#include "platform/frontend/ui/Canvas.h"
#include "platform/frontend/ui/Graphic.h"
#include "platform/frontend/ui/RectTransform.h"
#include "platform/frontend/ui/ScreenCover.h"
#include "platform/frontend/ui/UiPainter.h"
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

// The enabled raycast targets at `point` on `object` and below it that belong to `canvas`:
// a nested canvas holds its own.
template <class F>
void forEachTargetUnder(SceneObject& object, const Canvas& canvas, glm::vec2 point, const F& found) {
    if (!object.activeInHierarchy()) return;
    if (const Canvas* own = object.getComponent<Canvas>(); own && own != &canvas) return;
    for (Graphic* graphic : object.getComponents<Graphic>())
        if (graphic->raycastTarget && graphic->isActiveAndEnabled() && RectTransform::screenRectOf(object).contains(point))
            found(*graphic);
    for (Transform* child : object.transform().children()) forEachTargetUnder(child->sceneObject(), canvas, point, found);
}

// Where an object comes in Engine::forEachObject's order, as a key that sorts that way: its
// scene (the active one first), then the sibling index of each transform from its root down.
std::vector<int> hierarchyPlace(Engine& engine, const SceneObject& object) {
    std::vector<int> place;
    for (const Transform* at = &object.transform(); at; at = at->parent()) place.push_back(at->siblingIndex());
    place.push_back(&object.scene() == &engine.persistentScene() ? 1 : 0);
    std::reverse(place.begin(), place.end());
    return place;
}

// Where an object comes in drawing order: its canvas's sorting order, then hierarchy order.
struct DrawPlace {
    int order;
    std::vector<int> place;
    auto operator<=>(const DrawPlace&) const = default;
};

DrawPlace drawPlace(Engine& engine, const SceneObject& object) {
    const Canvas* canvas = Canvas::of(object);
    return {canvas ? canvas->sortingOrder : 0, hierarchyPlace(engine, object)};
}

}  // namespace

Ui::Ui(Engine& engine) : engine_(engine) {
    Sprite::addBuiltIns(engine.assets());
    ScreenLayers::of(engine).add(ScreenLayers::UiPlace,
                                 [this](DrawList& list, glm::vec2) { UiPainter(engine_).paint(activeCanvases(), list); });
}

std::vector<Canvas*> Ui::activeCanvases() const {
    struct Listed {
        Canvas* canvas;
        std::vector<int> place;
    };
    std::vector<Listed> listed;
    listed.reserve(canvases_.size());
    for (Canvas* canvas : canvases_) listed.push_back({canvas, hierarchyPlace(engine_, canvas->sceneObject())});
    // Stable: two canvases on one object keep the order they were enabled in.
    std::stable_sort(listed.begin(), listed.end(), [](const Listed& a, const Listed& b) {
        if (a.canvas->sortingOrder != b.canvas->sortingOrder) return a.canvas->sortingOrder < b.canvas->sortingOrder;
        return a.place < b.place;
    });
    std::vector<Canvas*> canvases;
    canvases.reserve(listed.size());
    for (const Listed& entry : listed) canvases.push_back(entry.canvas);
    return canvases;
}

void Ui::declareSettings(Settings& settings) {
    const SettingRange pixels{.min = 0, .max = 4096};
    settings.declare({{"ui.safeArea.left", 0, {}, pixels},
                      {"ui.safeArea.top", 0, {}, pixels},
                      {"ui.safeArea.right", 0, {}, pixels},
                      {"ui.safeArea.bottom", 0, {}, pixels}});
}

void Ui::configure(const Settings& settings) {
    engine_.device().setSafeAreaInsets({settings.getInt("ui.safeArea.left"), settings.getInt("ui.safeArea.top"),
                                        settings.getInt("ui.safeArea.right"), settings.getInt("ui.safeArea.bottom")});
}

const ScreenCover* Ui::topCover() const {
    const ScreenCover* top = nullptr;
    std::optional<DrawPlace> topPlace;
    for (const ScreenCover* cover : covers_) {
        if (!cover->isActiveAndEnabled() || !Canvas::showsObject(cover->sceneObject())) continue;
        DrawPlace place = drawPlace(engine_, cover->sceneObject());
        if (topPlace && place < *topPlace) continue;
        top = cover;
        topPlace = std::move(place);
    }
    return top;
}

bool Ui::covered(const SceneObject& object) const {
    const ScreenCover* cover = topCover();
    return cover && drawPlace(engine_, object) < drawPlace(engine_, cover->sceneObject());
}

Graphic* Ui::raycast(glm::vec2 point) const {
    struct Hit {
        Graphic* graphic;
        int order;
        std::vector<int> place;
    };
    std::optional<Hit> top;
    const auto consider = [&](Graphic& graphic, int order) {
        if (top && order < top->order) return;
        std::vector<int> place = hierarchyPlace(engine_, graphic.sceneObject());
        // Hierarchy order is drawing order, so among equal sorting orders the last hit wins.
        if (top && order == top->order && place < top->place) return;
        top = Hit{&graphic, order, std::move(place)};
    };
    const auto visible = [&](Graphic& graphic, int order) {
        if (!covered(graphic.sceneObject())) consider(graphic, order);
    };
    for (Canvas* canvas : canvases_) {
        SceneObject& object = canvas->sceneObject();
        // A second canvas on one object holds nothing of its own.
        if (Canvas::of(object) != canvas || !Canvas::showsObject(object)) continue;
        forEachTargetUnder(object, *canvas, point, [&](Graphic& graphic) { visible(graphic, canvas->sortingOrder); });
    }
    return top ? top->graphic : nullptr;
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
