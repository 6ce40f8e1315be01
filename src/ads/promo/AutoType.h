#pragma once

#include <memory>
#include <string>

#include "platform/services/audio/AudioClip.h"
#include "platform/core/engine/Behaviour.h"
#include "platform/core/engine/Object.h"
#include "platform/core/engine/TypeRegistry.h"
#include "platform/core/time/Routine.h"
#include "platform/frontend/ui/Text.h"

namespace ads {

// Retypes its own label's text when the screen starts, one 16-bit unit at a time (a unit, a
// frame, then letterPause seconds), playing `sound` once per unit when set.
class AutoType : public platform::Behaviour {
public:
    float letterPause = 0.2f;
    std::shared_ptr<platform::AudioClip> sound;

    void onFirstFrame() override;

    static void describe(platform::TypeBuilder<AutoType>& type);

private:
    platform::Routine TypeText();
    void playSound();

    std::string message;
    platform::Handle<platform::Text> txtStory;
};

}  // namespace ads
