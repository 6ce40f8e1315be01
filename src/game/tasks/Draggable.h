#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "platform/core/engine/Behaviour.h"
#include "platform/core/engine/Object.h"
#include "platform/core/engine/SceneObject.h"
#include "platform/core/engine/TypeRegistry.h"

namespace game {

// An item icon the player drags onto a drop zone. The icon follows the pointer and lets the
// rays through to whatever is under it, so the zone gets the drop; at the end of the drag it
// flies back home and catches the pointer again once it is there.
class Draggable : public platform::Behaviour {
public:
    // Element 0 is the icon moved: a UI image with a rect transform.
    std::vector<platform::Handle<platform::SceneObject>> Sprite;
    // The icon's anchored position on the first frame (a UI element's local position).
    glm::vec3 pos1{0};
    glm::vec3 lastpos{0};
    bool event_true = false;
    bool dragend = false;
    // Nothing sets it; while true a drag end would leave the icon where it was dropped.
    bool rightplace = false;

    static void describe(platform::TypeBuilder<Draggable>& type);

    void onFirstFrame() override;
    void onBeginDrag(const platform::PointerEvent& event) override;
    void onDrag(const platform::PointerEvent& event) override;
    void onEndDrag(const platform::PointerEvent& event) override;

    void returntoposition(platform::SceneObject& obj);
    void destroy(platform::SceneObject& gb);

private:
    platform::SceneObject& icon() const;
    void placeIcon(glm::vec2 screenPoint);
};

}  // namespace game
