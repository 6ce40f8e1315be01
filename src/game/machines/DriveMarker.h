#pragma once

#include "platform/core/Behaviour.h"

namespace game {

// A place the player's vehicle is driven to: logs its arrival.
class DriveMarker : public platform::Behaviour {
public:
    void onTriggerEnter(platform::Collider& other) override;
};

}  // namespace game
