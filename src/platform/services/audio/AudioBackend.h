#pragma once

#include <cstdint>
#include <memory>

#include "platform/services/audio/AudioClip.h"

namespace platform {

using VoiceId = std::uint64_t;

// Where sounds are heard: silent (headless) or a sound device. A voice is one playing clip.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual void play(VoiceId voice, std::shared_ptr<const AudioClip> clip, bool loop, float volume) = 0;
    virtual void stop(VoiceId voice) = 0;
    virtual bool isPlaying(VoiceId voice) const = 0;
    // Changes a playing voice; a back end that mixes nothing may ignore them.
    virtual void setVolume(VoiceId, float) {}
    // 1 plays the clip as recorded, 2 an octave up (and twice as fast).
    virtual void setPitch(VoiceId, float) {}
    // Paused voices keep their place and still count as playing.
    virtual void setPaused(bool paused) = 0;
    // Once a frame, with the frame's real (unscaled) time.
    virtual void advance(double realSeconds) = 0;
};

}  // namespace platform
