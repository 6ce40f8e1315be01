#pragma once

#include "platform/core/engine/Behaviour.h"

namespace game {

// The plain loading step: the level scene, with the device's activity indicator spinning.
class LoadingScene : public platform::Behaviour {
public:
    void onFirstFrame() override;
};

}  // namespace game
