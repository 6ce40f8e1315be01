#pragma once

#include "platform/core/engine/Behaviour.h"
#include "platform/core/time/Routine.h"

namespace game {

// The first scene's step: the main menu 3 s of game time after the first frame.
class SplashScene : public platform::Behaviour {
public:
    void onFirstFrame() override;

private:
    platform::Routine lateStart();
};

}  // namespace game
