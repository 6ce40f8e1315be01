#include "platform/frontend/ui/ButtonShortcut.h"

#include <cmath>
#include <stdexcept>

#include "platform/core/engine/RequireComponent.h"
#include "platform/core/engine/SceneObject.h"
#include "platform/services/input/Input.h"
#include "platform/core/scene/FieldCodec.h"
#include "platform/frontend/ui/Button.h"

namespace platform {
namespace {

// Halfway, so a stick pushed firmly also counts.
constexpr float pressedAt = 0.5f;

}  // namespace

void ButtonShortcut::describe(TypeBuilder<ButtonShortcut>& type) { type.field("axis", &ButtonShortcut::axis); }

bool ButtonShortcut::held() const { return std::abs(system<Input>().axis(axis)) >= pressedAt; }

void ButtonShortcut::onEnable() {
    if (axis.empty()) throw std::invalid_argument("axis: names no axis to press the button with");
    wasHeld_ = held();
}

void ButtonShortcut::onFrame() {
    const bool now = held();
    const bool pressed = now && !wasHeld_;
    wasHeld_ = now;
    if (!pressed) return;
    requireComponent<Button>(sceneObject(), "Button").press();
}

}  // namespace platform
