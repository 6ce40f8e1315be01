#pragma once

#include "platform/core/engine/Behaviour.h"

namespace platform {
template <class T>
class TypeBuilder;
}

namespace game {

// Spins its object about the chosen local axes by a fixed angle every frame (X, then Y, then Z).
class WheelMover : public platform::Behaviour {
public:
    // Degrees per frame.
    float turnSpeed = 10;
    bool X = false;
    bool Y = false;
    bool Z = false;
    float direction = 1;

    static void describe(platform::TypeBuilder<WheelMover>& type);

    void onFrame() override;
};

}  // namespace game
