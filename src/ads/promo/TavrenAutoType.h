#pragma once

#include <string>

#include "platform/core/engine/Behaviour.h"
#include "platform/core/engine/Object.h"
#include "platform/core/engine/TypeRegistry.h"
#include "platform/core/time/Routine.h"
#include "platform/frontend/ui/Text.h"

namespace ads {

// Types a message onto a label that the caller names, one 16-bit unit at a time: a unit, then
// a frame, then letterPause seconds of game time.
class TavrenAutoType : public platform::Behaviour {
public:
    float letterPause = 0.2f;

    // Clears the label and starts typing. A second call while typing starts a second routine
    // that interleaves with the first.
    void typeText(platform::Text& label, std::string text);

    static void describe(platform::TypeBuilder<TavrenAutoType>& type);

private:
    platform::Routine TypeText(platform::Handle<platform::Text> label);

    std::string message;
};

}  // namespace ads
