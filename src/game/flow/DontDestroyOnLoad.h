#pragma once

#include "platform/core/Behaviour.h"

namespace game {

// Keeps the first object carrying it alive across scene loads; any later one removes itself.
class DontDestroyOnLoad : public platform::Behaviour {
public:
    // One flag for the class, whatever object carries the behaviour.
    static bool created;

    void onCreate() override;
};

}  // namespace game
