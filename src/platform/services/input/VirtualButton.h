#pragma once

#include <string>

#include "platform/core/engine/Behaviour.h"

namespace platform {

template <class T>
class TypeBuilder;

// The value an on-screen button gives its axis: exactly +1 or -1 (scene data "value").
struct ButtonValue {
    float value = 1;
};

// An on-screen control declared in scene data: while pressed it holds its axis at `value`
// and/or holds the key `key` down (0: none). The UI layer drives press() and release();
// disabling the button, cancelling the touch and losing focus release it.
class VirtualButton : public Behaviour {
public:
    std::string axis;
    ButtonValue value;
    int key = 0;

    static void describe(TypeBuilder<VirtualButton>& type);

    // Held until the pointer (or first touch) that pressed it lets go, or release().
    void press();
    // Held until release(): for a control under another finger.
    void hold();
    void release();
    bool pressed() const { return pressed_; }

    void onDisable() override { release(); }
    void onPointerDown(const PointerEvent&) override { press(); }

private:
    std::string source() const;

    bool pressed_ = false;
};

}  // namespace platform
