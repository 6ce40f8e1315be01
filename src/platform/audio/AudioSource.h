#pragma once

#include <memory>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/core/Behaviour.h"

namespace platform {

template <class T>
class TypeBuilder;

// Plays a clip on its object, from scene data or added at run time. `loop` and `volume` are
// read when playback starts. Disabling or destroying the source stops its sounds.
class AudioSource : public Behaviour {
public:
    std::shared_ptr<AudioClip> clip;
    bool loop = false;
    float volume = 1;

    static void describe(TypeBuilder<AudioSource>& type);

    // Starts `clip` from its beginning (again, if it was playing). Nothing plays while the
    // source is disabled or has no clip.
    void play();
    void stop();
    // True while `clip` plays, paused by the listener too; one-shots do not count.
    bool isPlaying() const;
    // Plays `sound` once over whatever the source plays.
    void playOneShot(const std::shared_ptr<AudioClip>& sound);

    void onDisable() override;

private:
    VoiceId voice_ = 0;
    std::vector<VoiceId> oneShots_;
};

}  // namespace platform
