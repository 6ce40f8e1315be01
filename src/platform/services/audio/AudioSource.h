#pragma once

#include <memory>
#include <vector>

#include "platform/services/audio/AudioBackend.h"
#include "platform/core/engine/Behaviour.h"

namespace platform {

template <class T>
class TypeBuilder;
enum class SoundGroup;

// Plays a clip on its object, from scene data or added at run time. `loop`, `volume`, `pitch`
// and `music` are read when playback starts; setPitch changes a playing clip. Disabling or
// destroying the source stops its sounds. A source is an effect unless `music` puts it under
// the music volume.
class AudioSource : public Behaviour {
public:
    std::shared_ptr<AudioClip> clip;
    bool loop = false;
    float volume = 1;
    float pitch = 1;
    bool music = false;

    static void describe(TypeBuilder<AudioSource>& type);

    // Starts `clip` from its beginning (again, if it was playing). Nothing plays while the
    // source is disabled or has no clip.
    void play();
    void stop();
    // True while `clip` plays, paused by the listener too; one-shots do not count.
    bool isPlaying() const;
    // Plays `sound` once over whatever the source plays.
    void playOneShot(const std::shared_ptr<AudioClip>& sound);
    void setPitch(float value);

    void onDisable() override;

private:
    SoundGroup group() const;

    VoiceId voice_ = 0;
    std::vector<VoiceId> oneShots_;
};

}  // namespace platform
