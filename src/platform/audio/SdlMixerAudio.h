#pragma once

#include <map>
#include <memory>
#include <vector>

#include "platform/audio/AudioBackend.h"

struct Mix_Chunk;

namespace platform {

class Log;

// Sound through SDL2_mixer. When the system's device cannot be opened it falls back to
// SDL's dummy driver, which plays in real time without a sound card.
class SdlMixerAudio : public AudioBackend {
public:
    // Null, with an error line, when not even the dummy driver opens.
    static std::unique_ptr<SdlMixerAudio> open(Log& log);
    ~SdlMixerAudio() override;
    SdlMixerAudio(const SdlMixerAudio&) = delete;
    SdlMixerAudio& operator=(const SdlMixerAudio&) = delete;

    void play(VoiceId voice, std::shared_ptr<const AudioClip> clip, bool loop, float volume) override;
    void stop(VoiceId voice) override;
    bool isPlaying(VoiceId voice) const override;
    void setPaused(bool paused) override;
    void advance(double) override {}

private:
    struct Chunk {
        std::shared_ptr<const AudioClip> clip;  // keeps the key alive
        std::vector<unsigned char> bytes;      // the mixer reads these in place
        Mix_Chunk* chunk = nullptr;
    };

    SdlMixerAudio() = default;
    Mix_Chunk* chunkFor(const std::shared_ptr<const AudioClip>& clip);
    int channelOf(VoiceId voice) const;

    std::map<const AudioClip*, Chunk> chunks_;
    std::map<VoiceId, int> voices_;
    std::vector<VoiceId> channelOwners_;
    bool paused_ = false;
};

}  // namespace platform
