/*
 * Keeps the volume and group of each voice and passes the mixed result to the back end, which does
 * the playing. Game pause and holds are kept apart here and reach the back end as one flag. A
 * voice's entry goes when it is stopped or, at the start of a frame, once the back end says it has
 * ended.
 */
#include "platform/services/audio/Audio.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

#include "platform/services/audio/SilentAudio.h"
#include "platform/core/engine/Engine.h"

namespace platform {

Audio::Audio(Engine& engine) : engine_(engine), backend_(std::make_unique<SilentAudio>()) {}

void Audio::useBackend(std::unique_ptr<AudioBackend> backend) {
    backend_ = std::move(backend);
    voices_.clear();
    // The new back end has not heard of a pause set earlier.
    applyPause();
}

VoiceId Audio::play(std::shared_ptr<const AudioClip> clip, bool loop, float volume, SoundGroup group) {
    if (!clip) throw std::invalid_argument("no audio clip to play");
    // Ids count up from 1 and are not reused, which leaves 0 free to mean no voice.
    const VoiceId voice = nextVoice_++;
    // Recorded before playing, since mixedVolume() looks the voice up.
    voices_[voice] = Voice{volume, group};
    backend_->play(voice, std::move(clip), loop, mixedVolume(voice));
    return voice;
}

void Audio::stop(VoiceId voice) {
    backend_->stop(voice);
    voices_.erase(voice);
}

void Audio::setVolume(VoiceId voice, float volume) {
    auto found = voices_.find(voice);
    if (found == voices_.end()) return;
    found->second.volume = volume;
    backend_->setVolume(voice, mixedVolume(voice));
}

float Audio::mixedVolume(VoiceId voice) const {
    auto found = voices_.find(voice);
    if (found == voices_.end()) return 0;
    // A voice at 0.5 in a group at 0.4 plays at 0.2. The group's volume was clamped when set.
    return std::clamp(found->second.volume, 0.0f, 1.0f) * groupVolume(found->second.group);
}

void Audio::setGroupVolume(SoundGroup group, float volume) {
    groupVolumes_[static_cast<int>(group)] = std::clamp(volume, 0.0f, 1.0f);
    for (const auto& [voice, playing] : voices_)
        if (playing.group == group) backend_->setVolume(voice, mixedVolume(voice));
}

float Audio::groupVolume(SoundGroup group) const { return groupVolumes_[static_cast<int>(group)]; }

void Audio::setPaused(bool paused) {
    paused_ = paused;
    applyPause();
}

// The window asks every frame: the back end hears only of a change.
void Audio::hold(SoundHold reason, bool held) {
    if (holds_.contains(reason) == held) return;
    if (held) holds_.insert(reason);
    else holds_.erase(reason);
    applyPause();
}

// Ending one reason does not bring the sound back while another remains.
void Audio::applyPause() { backend_->setPaused(silenced()); }

void Audio::beginFrame() {
    // Advanced first, so voices that end in this step are dropped in the same frame.
    backend_->advance(engine_.clock().unscaledDeltaTime());
    // One-shots end on their own; their volumes need no more updates.
    std::erase_if(voices_, [&](const auto& entry) { return !backend_->isPlaying(entry.first); });
}

}  // namespace platform
