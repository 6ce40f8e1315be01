#include "platform/frontend/ui/Button.h"

#include "platform/core/engine/SceneObject.h"
#include "platform/frontend/ui/Ui.h"

namespace platform {

void Button::onPointerClick(const PointerEvent&) { press(); }

void Button::press() {
    if (!interactable) return;
    system<Ui>().buttonClicked(*this);
    onClick.invoke(*this);
}

void Button::describe(TypeBuilder<Button>& type) {
    type.field("interactable", &Button::interactable).field("onClick", &Button::onClick);
}

}  // namespace platform
