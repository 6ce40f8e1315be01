#pragma once

#include <map>

#include "platform/services/audio/AudioBackend.h"

namespace platform {

// No sound: a voice counts as playing for its clip's length of real time, which stands
// still while paused. Looping voices play until stopped.
class SilentAudio : public AudioBackend {
public:
    void play(VoiceId voice, std::shared_ptr<const AudioClip> clip, bool loop, float volume) override;
    void stop(VoiceId voice) override { voices_.erase(voice); }
    bool isPlaying(VoiceId voice) const override { return voices_.contains(voice); }
    void setPaused(bool paused) override { paused_ = paused; }
    void advance(double realSeconds) override;

private:
    struct Voice {
        double remaining = 0;
        bool loop = false;
    };
    std::map<VoiceId, Voice> voices_;
    bool paused_ = false;
};

}  // namespace platform
