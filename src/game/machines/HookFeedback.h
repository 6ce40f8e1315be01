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
class HookFeedback : public platform::Behaviour {
public:
    std::shared_ptr<platform::AudioClip> pickClip;
    std::shared_ptr<platform::AudioClip> dropClip;

    static void describe(platform::TypeBuilder<HookFeedback>& type);

    void onFrame() override;

private:
    // The load carried at the last frame; empty when none.
    std::string carried_;
};

}  // namespace game
