#pragma once

#include <memory>
#include <vector>

#include "game/machines/MotorSound.h"

#include "platform/core/engine/Behaviour.h"
#include "platform/core/engine/Object.h"

namespace platform {
class CharacterController;
template <class T>
class TypeBuilder;
}  // namespace platform

namespace game {

class WheelMover;

// The player's vehicle between jobs, arcade style: "Vertical" is the throttle, "Horizontal"
// steers (as a car does: only while rolling, mirrored in reverse), gravity keeps it on the
// ground. It collides by a box around all it shows (fitted on its first frame unless the
// controller has a box already), so no part of it passes into a wall, and it does not turn
// into one either. Its wheels spin with the distance covered. A rigid body on it with every
// position axis frozen parks it. Its engine sounds while it rolls, higher the faster it goes.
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
    // The library's "truckEngine" when none is given.
    std::shared_ptr<platform::AudioClip> engineClip;

    static void describe(platform::TypeBuilder<VehicleDriver>& type);

    void onFirstFrame() override;
    void onFrame() override;

private:
    platform::Handle<platform::CharacterController> controller;
    float fallSpeed = 0;
    MotorSound engineSound;
};

}  // namespace game
