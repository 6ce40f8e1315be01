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

class AttachOnCollision_QR2;

// Tells the player what the hook beside it (AttachOnCollision_QR2 on the same object) just
// did: a line and a sound on the scene's Notice when it takes a load and when it lets one go.
// An empty hook lowered onto anything it does not take (the ground beside its load, the edge of
// a load) says so with a refused cue, once for each time it is let down; the rest is told by
// the RopeEnd on the hook's parent.
class HookFeedback : public platform::Behaviour {
public:
    std::shared_ptr<platform::AudioClip> pickClip;
    std::shared_ptr<platform::AudioClip> dropClip;

    static void describe(platform::TypeBuilder<HookFeedback>& type);

    void onFrame() override;

private:
    enum class Rest { None, Empty, Told };
    void watchRest(const AttachOnCollision_QR2& hook);

    // The load carried at the last frame; empty when none.
    std::string carried_;
    Rest rest_ = Rest::None;
    float restedSeconds_ = 0;
};

}  // namespace game
