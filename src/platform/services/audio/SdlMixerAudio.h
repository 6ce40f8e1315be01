#pragma once

#include <map>
#include <memory>
#include <vector>

#include "platform/services/audio/AudioBackend.h"

struct Mix_Chunk;

namespace platform {

class Log;

// Sound through SDL2_mixer, reading each clip's file at its first play. SDL's drivers are
// tried in turn, or only the one SDL_AUDIODRIVER names (SDL's "dummy" plays in real time
// without a sound card).
class SdlMixerAudio : public AudioBackend {
public:
    // Null, with one line giving each driver's reason, when no device opens: the engine's
    // silent back end then plays instead, which costs nothing at exit (closing SDL's dummy
    // device waits for its mixing thread).
    static std::unique_ptr<SdlMixerAudio> open(Log& log);
    ~SdlMixerAudio() override;
    SdlMixerAudio(const SdlMixerAudio&) = delete;
    SdlMixerAudio& operator=(const SdlMixerAudio&) = delete;

    void play(VoiceId voice, std::shared_ptr<const AudioClip> clip, bool loop, float volume) override;
    void stop(VoiceId voice) override;
    bool isPlaying(VoiceId voice) const override;
    void setVolume(VoiceId voice, float volume) override;
    void setPitch(VoiceId voice, float pitch) override;
    void setPaused(bool paused) override;
    void advance(double) override {}

private:
    struct Chunk {
        std::shared_ptr<const AudioClip> clip;  // keeps the key alive
        Mix_Chunk* chunk = nullptr;             // null: the file did not load (said once)
    };

    // Reads the channel's clip at its own rate, in the mixer's thread.
    struct Resampler;

    explicit SdlMixerAudio(Log& log);
    Mix_Chunk* chunkFor(const std::shared_ptr<const AudioClip>& clip);
    int channelOf(VoiceId voice) const;

    Log& log_;
    std::map<const AudioClip*, Chunk> chunks_;
    std::map<VoiceId, int> voices_;
    std::vector<VoiceId> channelOwners_;
    std::map<int, std::unique_ptr<Resampler>> resamplers_;
    bool paused_ = false;
};

}  // namespace platform
