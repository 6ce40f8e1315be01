#pragma once

#include <glm/glm.hpp>

#include "platform/core/engine/Component.h"
#include "platform/core/engine/TypeRegistry.h"
#include "platform/frontend/visual/Rect.h"

namespace platform {

class SceneObject;

// Where a UI element sits inside its parent's rectangle, in reference-screen units (see
// Canvas). Anchors and pivot are fractions of the parent's and the own rectangle, (0, 0) top
// left; sizeDelta is the size beyond the anchors' span; anchoredPosition moves the pivot away
// from its anchor point, y down.
class RectTransform : public Component {
public:
    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 sizeDelta{100};
    glm::vec2 anchoredPosition{0};

    // Where an element lands on the current screen: its pixel rectangle, and the pixels per
    // reference unit of its contents (the canvas's scale times every local scale on the way).
    struct Placement {
        Rect rect;
        glm::vec2 scale{1};
    };

    // The pixel rectangle on the current screen. A canvas covers the screen; an object without
    // a RectTransform covers its parent's rectangle. Local scales (x, y) shrink or grow an
    // element about its pivot, with its children.
    Rect screenRect() const;
    static Rect screenRectOf(const SceneObject& object);
    static Placement placementOf(const SceneObject& object);
    // Moves the element so its pivot lands on a screen point, as a drag does.
    void setScreenPosition(glm::vec2 point);
    // This element's rectangle inside `parent`, with `scale` pixels per reference unit.
    Rect rectIn(const Rect& parent, glm::vec2 scale) const;

    static void describe(TypeBuilder<RectTransform>& type);

private:
    glm::vec2 anchorPoint(const Rect& parent) const;
};

}  // namespace platform
