#pragma once

#include "platform/core/Behaviour.h"

namespace game {

// Keeps the screen from sleeping for the whole run, from one object that survives loads.
class StayAwake : public platform::Behaviour {
public:
    // One flag for the class, separate from DontDestroyOnLoad's.
    static bool created;

    void onCreate() override;
};

}  // namespace game
