/*
 * Passes a pointer click on to the onClick handlers, unless the button is set non-interactable.
 */
#include "platform/ui/Button.h"

namespace platform {

void Button::onPointerClick(const PointerEvent&) {
    if (interactable) onClick.invoke(*this);
}

void Button::describe(TypeBuilder<Button>& type) {
    type.field("interactable", &Button::interactable).field("onClick", &Button::onClick);
}

}  // namespace platform
