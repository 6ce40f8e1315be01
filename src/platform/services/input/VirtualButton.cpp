#include "platform/services/input/VirtualButton.h"

#include <cstdint>
#include <string>

#include "platform/core/engine/SceneObject.h"
#include "platform/services/input/Input.h"
#include "platform/core/scene/FieldCodec.h"

namespace platform {

template <>
struct FieldCodec<ButtonValue> {
    static Producer<ButtonValue> compile(const SceneValue& value, FieldContext&) {
        const auto fail = [&] { return FieldError("expected 1 or -1, got " + describeValue(value)); };
        float number = 0;
        try {
            number = FieldCodec<float>::read(value);
        } catch (const FieldError&) {
            throw fail();
        }
        if (number != 1 && number != -1) throw fail();
        return constant(ButtonValue{number});
    }
};

void VirtualButton::describe(TypeBuilder<VirtualButton>& type) {
    type.field("axis", &VirtualButton::axis)
        .field("value", &VirtualButton::value)
        .field("key", &VirtualButton::key)
        .method("press", &VirtualButton::press)
        .method("release", &VirtualButton::release);
}

// Pressing again while held (a second finger, a press after focus came back) feeds the
// same values again, so a button cleared by releaseAll can never stay dead.
void VirtualButton::press() {
    hold();
    if (pressed_) system<Input>().holdWithPointer(*this);
}

void VirtualButton::hold() {
    if (!isActiveAndEnabled()) return;
    Input& input = system<Input>();
    const Input::DerivedFeed derived(input);
    if (!axis.empty()) input.setAxis(source(), axis, value.value);
    if (key != 0) input.pressKey(key);
    pressed_ = true;
}

void VirtualButton::release() {
    if (!pressed_) return;
    pressed_ = false;
    Input& input = system<Input>();
    const Input::DerivedFeed derived(input);
    input.releaseSource(source());
    if (key != 0) input.releaseKey(key);
}

// Unique per live button: its address.
std::string VirtualButton::source() const { return "button@" + std::to_string(reinterpret_cast<std::uintptr_t>(this)); }

}  // namespace platform
