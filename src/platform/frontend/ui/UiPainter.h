#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/engine/Color.h"
#include "platform/frontend/ui/RectTransform.h"

namespace platform {

class Canvas;
class Component;
class ScreenCover;
class DrawList;
class Engine;
class SceneObject;

// Turns canvases into a frame's draw list: images (sprite, colour, fill amount), raw images,
// text labels, sliders, buttons with their pressed and disabled looks, faded by canvas groups.
// Canvases come in the order given (Ui::activeCanvases); within a canvas, hierarchy order is
// drawing order, and a nested canvas is left to its own turn. What a shown ScreenCover hides is
// left out.
class UiPainter {
public:
    // One graphic as it went into the draw list, for checks of a screen's layout.
    struct Painted {
        const Component& graphic;
        Rect rect;
        float alpha;
        int fontPixels;  // text labels only
    };
    using Observer = std::function<void(const Painted&)>;

    explicit UiPainter(Engine& engine, Observer observer = {});

    void paint(const std::vector<Canvas*>& canvases, DrawList& list);

private:
    // `parent` is the placement of the object's parent; the canvas's own object is the root.
    void paintTree(SceneObject& object, const RectTransform::Placement& parent, bool root);
    void paintGraphics(const SceneObject& object, const RectTransform::Placement& placement, Color tint);
    float alpha() const;

    Engine& engine_;
    Observer observer_;
    const Canvas* canvas_ = nullptr;
    // Until the painting reaches the top cover, in its canvas, nothing is drawn.
    const SceneObject* cover_ = nullptr;
    bool showing_ = true;
    DrawList* list_ = nullptr;
    // The alphas of the enabled canvas groups on the way from the top to the object being
    // painted, and where each object's run of them starts and ends.
    std::vector<float> groups_;
    struct Run {
        std::size_t begin, end;
    };
    std::vector<Run> runs_;
    bool pressing_ = false;
    glm::vec2 pointer_{0};
};

}  // namespace platform
