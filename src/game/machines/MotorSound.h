#pragma once

#include <memory>

#include "platform/services/audio/AudioClip.h"
#include "platform/services/audio/AudioSource.h"
#include "platform/core/engine/Object.h"

namespace game {

// A machine's running sound on a source of its own: it loops while the machine moves and
// stops as soon as it stops.
class MotorSound {
public:
    // The clip named in scene data, or the library's `fallback` when none is.
    void attach(platform::Behaviour& machine, std::shared_ptr<platform::AudioClip> clip, const char* fallback);
    void run(bool moving, float pitch = 1);

private:
    platform::Handle<platform::AudioSource> source_;
};

}  // namespace game
