#pragma once

#include "platform/core/engine/Behaviour.h"
#include "platform/core/engine/Notification.h"

namespace platform {
template <class T>
class TypeBuilder;
}

namespace game {

// The demolition goal: its object's slider follows the structure chunks' detach count, and two
// seconds after the chunks report their goal reached the level is complete.
class Mission1Comp : public platform::Behaviour {
public:
    // The demolition count shown; the chunk type copies its count here.
    static int a;

    static void describe(platform::TypeBuilder<Mission1Comp>& type);

    void onFirstFrame() override;
    void onEnable() override;
    void onDisable() override;
    void onPhysicsStep() override;

    void Complete();
    void complete2();

private:
    platform::Notification<>::Token subscription_ = 0;
};

}  // namespace game
