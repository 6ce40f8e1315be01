#pragma once

#include <string>

#include "platform/core/engine/Behaviour.h"
#include "platform/core/engine/Object.h"
#include "platform/core/engine/TypeRegistry.h"

namespace platform {
class Text;
template <class R>
class RecordBuilder;
}  // namespace platform

namespace game {

// One hint worded for each way of playing.
struct HintTexts {
    std::string keyboard;
    std::string gamepad;
    // The on-screen controls' own names: what a finger or the mouse presses.
    std::string onScreen;

    static void describe(platform::RecordBuilder<HintTexts>& record);
};

// Shows on its Text (`text`, else the one on its own object) the wording of `texts` for the
// device the player last pressed with, and rewords it when the player changes device.
class DeviceHint : public platform::Behaviour {
public:
    HintTexts texts;
    platform::Handle<platform::Text> text;

    static void describe(platform::TypeBuilder<DeviceHint>& type);

    void onFirstFrame() override;
    void onFrame() override;

private:
    const std::string& wording() const;
};

}  // namespace game
