#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"

namespace platform {
class CharacterController;
template <class T>
class TypeBuilder;
}  // namespace platform

namespace game {

class WheelMover;

// The player's vehicle between jobs, arcade style: "Vertical" is the throttle, "Horizontal"
// steers (as a car does: only while rolling, mirrored in reverse), gravity keeps it on the
// ground. Its wheels spin with the distance covered. A rigid body on it with every position
// axis frozen parks it.
class VehicleDriver : public platform::Behaviour {
public:
    // Metres per second at full throttle.
    float forwardSpeed = 8;
    // Degrees per second at full steering and full throttle.
    float turnRate = 60;
    // Metres per second squared.
    float gravity = 20;
    float wheelRadius = 0.4f;
    std::vector<platform::Handle<WheelMover>> wheels;

    static void describe(platform::TypeBuilder<VehicleDriver>& type);

    void onFirstFrame() override;
    void onFrame() override;

private:
    platform::Handle<platform::CharacterController> controller;
    float fallSpeed = 0;
};

}  // namespace game
