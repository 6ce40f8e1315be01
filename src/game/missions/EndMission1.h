#pragma once

#include "platform/core/engine/Behaviour.h"

namespace platform {
template <class T>
class TypeBuilder;
}

namespace game {

// The end of a level's drive: 2 s after the player's machine arrives, level complete. Every
// arrival schedules a report; the controller takes only the first.
class EndMission1 : public platform::Behaviour {
public:
    static void describe(platform::TypeBuilder<EndMission1>& type);

    void onTriggerEnter(platform::Collider& other) override;
    void Complete();
};

}  // namespace game
