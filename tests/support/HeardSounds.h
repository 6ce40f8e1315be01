#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/services/audio/SilentAudio.h"

namespace testing_support {

// Silent as a test world is, but keeps the name of every clip started and the volume it last
// started at.
class HeardSounds : public platform::SilentAudio {
public:
    std::vector<std::string> names;
    std::map<std::string, float> volumes;

    void play(platform::VoiceId voice, std::shared_ptr<const platform::AudioClip> clip, bool loop, float volume) override {
        names.push_back(clip->name);
        volumes[clip->name] = volume;
        SilentAudio::play(voice, std::move(clip), loop, volume);
    }
};

}  // namespace testing_support
