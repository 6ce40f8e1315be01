/*
 * Gives a machine a looping audio source of its own, which run then starts, stops and re-pitches.
 */
#include "game/machines/MotorSound.h"

#include "game/flow/Sounds.h"
#include "platform/core/engine/Behaviour.h"
#include "platform/core/engine/SceneObject.h"

namespace game {

void MotorSound::attach(platform::Behaviour& machine, std::shared_ptr<platform::AudioClip> clip, const char* fallback) {
    auto& source = machine.sceneObject().addComponent<platform::AudioSource>();
    source.clip = clip ? std::move(clip) : gameSound(machine, fallback);
    source.loop = true;
    source.volume = MachineVolume;
    source_ = source;
}

void MotorSound::run(bool moving, float pitch) {
    // Calls made before attach do nothing.
    if (!source_) return;
    if (!moving) return source_->stop();
    // Started only when silent, so run can be called every frame while the pitch follows the
    // motion.
    if (!source_->isPlaying()) source_->play();
    source_->setPitch(pitch);
}

}  // namespace game
