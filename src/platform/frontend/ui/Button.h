#pragma once

#include "platform/core/engine/TypeRegistry.h"
#include "platform/frontend/ui/UiEvent.h"
#include "platform/frontend/ui/Widget.h"

namespace platform {

// Fires onClick when the pointer is pressed and released over it, while it is interactable.
class Button : public Widget {
public:
    bool interactable = true;
    UiEvent onClick;

    void onPointerClick(const PointerEvent& event) override;
    // A click by any means (pointer or shortcut): the UI's click listeners, then onClick.
    void press();

    static void describe(TypeBuilder<Button>& type);
};

}  // namespace platform
