#pragma once

#include "platform/core/engine/Behaviour.h"
#include "platform/core/engine/TypeRegistry.h"
#include "platform/services/input/KeyCode.h"

namespace game {

// Keys that set the game clock's speed: frozen, one-twentieth, 0.3 and normal.
class KeyPressPaused : public platform::Behaviour {
public:
    int motionSlow0 = platform::KeyCode::Alpha7;
    int motionSlow1 = platform::KeyCode::Alpha8;
    int motionMedium = platform::KeyCode::Alpha9;
    int motionFast = platform::KeyCode::Alpha0;

    static void describe(platform::TypeBuilder<KeyPressPaused>& type);

    void onFrame() override;
};

}  // namespace game
