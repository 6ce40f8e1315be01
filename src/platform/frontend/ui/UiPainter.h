#pragma once

#include <cstddef>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/engine/Color.h"
#include "platform/frontend/ui/RectTransform.h"

namespace platform {

class Canvas;
class DrawList;
class Engine;
class SceneObject;

// Turns canvases into a frame's draw list: images (sprite, colour, fill amount), raw images,
// text labels, sliders, buttons with their pressed and disabled looks, faded by canvas groups.
// Canvases come in the order given (Ui::activeCanvases); within a canvas, hierarchy order is
// drawing order, and a nested canvas is left to its own turn.
class UiPainter {
public:
    explicit UiPainter(Engine& engine);

    void paint(const std::vector<Canvas*>& canvases, DrawList& list);

private:
    // `parent` is the placement of the object's parent; the canvas's own object is the root.
    void paintTree(SceneObject& object, const RectTransform::Placement& parent, bool root);
    float alpha() const;

    Engine& engine_;
    const Canvas* canvas_ = nullptr;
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
