#pragma once

#include <map>
#include <memory>
#include <set>

#include "platform/services/audio/AudioBackend.h"
#include "platform/core/engine/EngineSystem.h"

namespace platform {

class Engine;

// Each voice belongs to one group, and each group has a volume of its own (the player's music
// and effects settings), applied over the voice's own volume, to playing voices too.
enum class SoundGroup { Effects, Music };

// Why the sound is held, apart from the game's own pause: each holds it until let go.
enum class SoundHold { Minimised, FullScreenAd };

// The engine's sound: plays clips as voices through a back end (silent until the
// application installs a device one), and the global listener pause that silences every
// voice. The clips come from the sound library (SoundLibrary.h).
class Audio : public EngineSystem {
public:
    explicit Audio(Engine& engine);

    // Voices already playing are not carried over: swap before the first sound.
    void useBackend(std::unique_ptr<AudioBackend> backend);

    VoiceId play(std::shared_ptr<const AudioClip> clip, bool loop, float volume,
                 SoundGroup group = SoundGroup::Effects);
    void stop(VoiceId voice);
    bool isPlaying(VoiceId voice) const { return backend_->isPlaying(voice); }
    void setVolume(VoiceId voice, float volume);
    void setPitch(VoiceId voice, float pitch) { backend_->setPitch(voice, pitch); }
    // The voice's volume times its group's, as the back end plays it; 0 for a voice not playing.
    float mixedVolume(VoiceId voice) const;

    // In [0, 1].
    void setGroupVolume(SoundGroup group, float volume);
    float groupVolume(SoundGroup group) const;

    // The game's pause (the listener's).
    void setPaused(bool paused);
    bool paused() const { return paused_; }
    void hold(SoundHold reason, bool held);
    // Paused or held for any reason.
    bool silenced() const { return paused_ || !holds_.empty(); }

    void beginFrame() override;

private:
    struct Voice {
        float volume = 1;
        SoundGroup group = SoundGroup::Effects;
    };
    void applyPause();

    Engine& engine_;
    std::unique_ptr<AudioBackend> backend_;
    VoiceId nextVoice_ = 1;
    std::map<VoiceId, Voice> voices_;
    float groupVolumes_[2] = {1, 1};
    bool paused_ = false;
    std::set<SoundHold> holds_;
};

}  // namespace platform
