/*
 * Keeps a Text in step with the input device used last. The first frame settles which Text to
 * write to, and each later frame picks the wording for the device and stores it if it differs, so
 * a change of device needs no event.
 */
#include "game/flow/DeviceHint.h"

#include "platform/core/engine/Log.h"
#include "platform/core/engine/SceneObject.h"
#include "platform/core/scene/FieldCodec.h"
#include "platform/frontend/ui/Text.h"
#include "platform/services/input/Input.h"

namespace game {

void HintTexts::describe(platform::RecordBuilder<HintTexts>& record) {
    record.expects("hint texts {\"keyboard\": text, \"gamepad\": text, \"onScreen\": text}")
        .member("keyboard", &HintTexts::keyboard)
        .required("must give the hint for a keyboard")
        .member("gamepad", &HintTexts::gamepad)
        .required("must give the hint for a gamepad")
        .member("onScreen", &HintTexts::onScreen)
        .required("must give the hint for the on-screen controls");
}

void DeviceHint::describe(platform::TypeBuilder<DeviceHint>& type) {
    type.field("texts", &DeviceHint::texts).field("text", &DeviceHint::text);
}

const std::string& DeviceHint::wording() const {
    switch (system<platform::Input>().lastDevice()) {
        case platform::InputDevice::Keyboard: return texts.keyboard;
        case platform::InputDevice::Gamepad: return texts.gamepad;
        // Touch and mouse share the on-screen wording, which is also the fallback for any other
        // device value.
        case platform::InputDevice::Touch:
        case platform::InputDevice::Mouse: break;
    }
    return texts.onScreen;
}

void DeviceHint::onFirstFrame() {
    if (!text) text = platform::Handle<platform::Text>(sceneObject().getComponent<platform::Text>());
    if (text) return;
    log().error("DeviceHint on " + sceneObject().path() + " has no Text to show: set \"text\" or add a Text to its object");
    // The frame update uses the Text without a check, so the behaviour must not stay enabled
    // without one.
    setEnabled(false);
}

void DeviceHint::onFrame() {
    const std::string& wanted = wording();
    // Compared first, so an unchanged hint is not assigned again every frame.
    if (text->text != wanted) text->text = wanted;
}

}  // namespace game
