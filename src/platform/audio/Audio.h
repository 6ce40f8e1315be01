#pragma once

#include <memory>

#include "platform/audio/AudioBackend.h"
#include "platform/core/EngineSystem.h"

namespace platform {

class Engine;

// The engine's sound: plays clips as voices through a back end (silent until the
// application installs a device one), and the global listener pause that silences every
// voice. The clips come from the sound library (SoundLibrary.h).
class Audio : public EngineSystem {
public:
    explicit Audio(Engine& engine);

    // Voices already playing are not carried over: swap before the first sound.
    void useBackend(std::unique_ptr<AudioBackend> backend);

    VoiceId play(std::shared_ptr<const AudioClip> clip, bool loop, float volume);
    void stop(VoiceId voice) { backend_->stop(voice); }
    bool isPlaying(VoiceId voice) const { return backend_->isPlaying(voice); }

    void setPaused(bool paused);
    bool paused() const { return paused_; }

    void beginFrame() override;

private:
    Engine& engine_;
    std::unique_ptr<AudioBackend> backend_;
    VoiceId nextVoice_ = 1;
    bool paused_ = false;
};

}  // namespace platform
