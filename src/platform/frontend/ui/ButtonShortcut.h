#pragma once

#include <string>

#include "platform/core/engine/Behaviour.h"

namespace platform {

template <class T>
class TypeBuilder;

// Clicks the Button on its object when the named axis is pressed (a key or pad button bound
// to it goes down), while the button is shown and interactable: the keyboard and gamepad way
// to an on-screen button.
class ButtonShortcut : public Behaviour {
public:
    std::string axis;

    static void describe(TypeBuilder<ButtonShortcut>& type);

    void onEnable() override;
    void onFrame() override;

private:
    bool held() const;

    // A press already held when the button appeared does not click it.
    bool wasHeld_ = true;
};

}  // namespace platform
