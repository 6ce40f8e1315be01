/*
 * Ties a component's sounds to its enabled state. The main clip has one voice, replaced at each
 * play, while one-shots collect in a list so that disabling can stop them too.
 */
#include "platform/services/audio/AudioSource.h"

#include "platform/core/engine/SceneObject.h"
#include "platform/services/audio/Audio.h"
#include "platform/core/scene/FieldCodec.h"

namespace platform {

void AudioSource::describe(TypeBuilder<AudioSource>& type) {
    type.field("clip", &AudioSource::clip)
        .field("loop", &AudioSource::loop)
        .field("volume", &AudioSource::volume)
        .field("pitch", &AudioSource::pitch)
        .field("music", &AudioSource::music)
        .method("Play", &AudioSource::play)
        .method("Stop", &AudioSource::stop);
}

void AudioSource::play() {
    // Comes before the checks, so a call that starts nothing still ends the earlier sound.
    stop();
    if (!clip || !isActiveAndEnabled()) return;
    Audio& audio = system<Audio>();
    voice_ = audio.play(clip, loop, volume, group());
    if (pitch != 1) audio.setPitch(voice_, pitch);
}

void AudioSource::setPitch(float value) {
    pitch = value;
    // With no voice the value is just stored, and the next play() applies it.
    if (voice_ != 0) system<Audio>().setPitch(voice_, pitch);
}

SoundGroup AudioSource::group() const { return music ? SoundGroup::Music : SoundGroup::Effects; }

void AudioSource::stop() {
    if (voice_ == 0) return;
    system<Audio>().stop(voice_);
    // Only a stop resets this; a clip that ends by itself leaves its id, so isPlaying() also asks
    // the audio system.
    voice_ = 0;
}

bool AudioSource::isPlaying() const { return voice_ != 0 && system<Audio>().isPlaying(voice_); }

void AudioSource::playOneShot(const std::shared_ptr<AudioClip>& sound) {
    if (!sound || !isActiveAndEnabled()) return;
    Audio& audio = system<Audio>();
    // Drops finished one-shots, so the list does not grow with every sound.
    std::erase_if(oneShots_, [&](VoiceId voice) { return !audio.isPlaying(voice); });
    oneShots_.push_back(audio.play(sound, false, volume, group()));
}

void AudioSource::onDisable() {
    stop();
    Audio& audio = system<Audio>();
    for (VoiceId voice : oneShots_) audio.stop(voice);
    oneShots_.clear();
}

}  // namespace platform
