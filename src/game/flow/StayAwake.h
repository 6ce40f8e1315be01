#pragma once

#include "platform/core/engine/Behaviour.h"
#include "platform/core/engine/TypeRegistry.h"

namespace game {

// Keeps the screen from sleeping for the whole run, from one object that survives loads.
class StayAwake : public platform::Behaviour {
public:
    // One flag for the class, separate from DontDestroyOnLoad's.
    static bool created;

    static void describe(platform::TypeBuilder<StayAwake>& type);

    void onCreate() override;
};

}  // namespace game
