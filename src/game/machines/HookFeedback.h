#pragma once

#include <memory>
#include <string>

#include "platform/services/audio/AudioClip.h"
#include "platform/core/engine/Behaviour.h"

namespace platform {
template <class T>
class TypeBuilder;
}

namespace game {

// Tells the player what the hook beside it (AttachOnCollision_QR2 on the same object) just
// did: a line and a sound on the scene's Notice when it takes a load and when it lets one go.
// An empty hook let down onto anything but a load (the ground beside it) says so with a refused
// cue, once for each touch.
class HookFeedback : public platform::Behaviour {
public:
    std::shared_ptr<platform::AudioClip> pickClip;
    std::shared_ptr<platform::AudioClip> dropClip;

    static void describe(platform::TypeBuilder<HookFeedback>& type);

    void onFrame() override;
    void onTriggerEnter(platform::Collider& other) override;

private:
    // Decided after the step's enters: the same step may let the hook take a load beside it.
    bool touchedUntakeable_ = false;
    // The load carried at the last frame; empty when none.
    std::string carried_;
};

}  // namespace game
