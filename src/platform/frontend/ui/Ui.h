#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <optional>
#include <vector>

#include "platform/core/engine/Behaviour.h"
#include "platform/core/engine/EngineSystem.h"
#include "platform/core/engine/Object.h"
#include "platform/core/engine/Object.h"
#include "platform/frontend/ui/PointerEvent.h"

namespace platform {

class Engine;

class Button;
class Canvas;
class Graphic;
class Input;
class Settings;
class ScreenCover;

// UI events. Each frame, after input is read, the pointer or the first touch is turned into
// pointer calls on behaviours (see Behaviour):
//   press:   onPointerDown on the object pressed
//   move:    past dragThreshold while held, onBeginDrag then onDrag on the object dragged;
//            onDrag on every further move
//   release: onPointerUp on the object pressed; then, without a drag, onPointerClick on it if
//            the pointer is still over it (a Button fires its onClick); after a drag, onDrop on
//            the object under the pointer, then onEndDrag on the object dragged
// The element hit is the top-most raycast target (see raycast); the event goes to it or the
// nearest object above it that handles it (see Widget). Only behaviours that are active and
// enabled are called; one that throws gets an error line and the others still run.
class Ui : public EngineSystem {
public:
    static constexpr float dragThreshold = 10;

    // Adds the built-in sprites to the engine's assets, and the canvases as the lowest screen
    // layer (UiPainter).
    explicit Ui(Engine& engine);

    // Every active, enabled canvas: by sorting order, then in hierarchy order.
    std::vector<Canvas*> activeCanvases() const;
    // Used by Canvas: it is listed while it is active and enabled, so a frame finds the
    // canvases without a walk.
    void addCanvas(Canvas& canvas) { canvases_.push_back(&canvas); }
    void removeCanvas(Canvas& canvas) { std::erase(canvases_, &canvas); }
    // The raycast target drawn on top at a screen point, or nullptr: among enabled graphics with
    // raycastTarget on active objects under enabled canvases, the highest sorting order wins,
    // then the one later in the hierarchy.
    Graphic* raycast(glm::vec2 point) const;
    // Used by ScreenCover, listed while active and enabled as a canvas is.
    void addCover(ScreenCover& cover) { covers_.push_back(&cover); }
    void removeCover(ScreenCover& cover) { std::erase(covers_, &cover); }
    // The shown cover drawn last, or nullptr; what is drawn before it is hidden (ScreenCover).
    const ScreenCover* topCover() const;
    // True when the object is drawn before the top cover, so it is neither drawn nor hit.
    bool covered(const SceneObject& object) const;

    // The pointer dispatch, which beginFrame feeds from Input; scripts may call it directly.
    // A press while one is held cancels the held one first.
    void press(glm::vec2 position);
    void move(glm::vec2 position);
    void release(glm::vec2 position);
    // Ends a press with onPointerUp and onEndDrag only: no click, no drop.
    void cancel();
    bool pressing() const { return press_.has_value(); }

    // Told of every button click, before the button's own handlers run (the game's click sound).
    void addClickListener(std::function<void(Button&)> listener) { clickListeners_.push_back(std::move(listener)); }
    void buttonClicked(Button& button) const;

    void beginFrame() override;

    // "ui.safeArea.left", ".top", ".right", ".bottom": the screen's unsafe edges in pixels, for a
    // desktop run to show a phone's notch and home bar (Device::safeAreaInsets).
    static void declareSettings(Settings& settings);
    void configure(const Settings& settings);

private:
    void holdControlsUnderFingers(Input& input);

    enum class Source { Direct, Pointer, Touch };
    struct Press {
        Source source = Source::Direct;
        glm::vec2 pressPosition{0};
        glm::vec2 position{0};
        Handle<SceneObject> pressed;
        Handle<SceneObject> dragHandler;
        bool dragging = false;
    };

    void readTouch(const Input& input);
    void readPointer(const Input& input);
    void pressFrom(Source source, glm::vec2 position);
    PointerEvent eventAt(const Press& press, glm::vec2 position, glm::vec2 delta) const;
    SceneObject* hitObject(glm::vec2 position) const;
    void send(SceneObject* target, const char* call, void (Behaviour::*handler)(const PointerEvent&),
              const PointerEvent& event);

    Engine& engine_;
    std::vector<Canvas*> canvases_;
    std::vector<ScreenCover*> covers_;
    std::optional<Press> press_;
    std::vector<std::function<void(Button&)>> clickListeners_;
};

}  // namespace platform
