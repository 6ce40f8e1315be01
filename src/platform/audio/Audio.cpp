/*
 * Numbers the voices and forwards sounds to a back end, which starts silent and can be swapped.
 */
#include "platform/audio/Audio.h"

#include <stdexcept>

#include "platform/audio/SilentAudio.h"
#include "platform/core/Engine.h"

namespace platform {

Audio::Audio(Engine& engine) : engine_(engine), backend_(std::make_unique<SilentAudio>()) {}

void Audio::useBackend(std::unique_ptr<AudioBackend> backend) {
    backend_ = std::move(backend);
    // The new back end has not seen earlier pauses, so it gets the current one here.
    backend_->setPaused(paused_);
}

VoiceId Audio::play(std::shared_ptr<const AudioClip> clip, bool loop, float volume) {
    if (!clip) throw std::invalid_argument("no audio clip to play");
    const VoiceId voice = nextVoice_++;
    backend_->play(voice, std::move(clip), loop, volume);
    return voice;
}

void Audio::setPaused(bool paused) {
    paused_ = paused;
    backend_->setPaused(paused);
}

// Unscaled time keeps sounds at their own pace when game time is slowed.
void Audio::beginFrame() { backend_->advance(engine_.clock().unscaledDeltaTime()); }

}  // namespace platform
