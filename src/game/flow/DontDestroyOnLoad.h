#pragma once

#include "platform/core/engine/Behaviour.h"
#include "platform/core/engine/TypeRegistry.h"

namespace game {

// Keeps the first object carrying it alive across scene loads; any later one removes itself.
class DontDestroyOnLoad : public platform::Behaviour {
public:
    // One flag for the class, whatever object carries the behaviour.
    static bool created;

    static void describe(platform::TypeBuilder<DontDestroyOnLoad>& type);

    void onCreate() override;
};

}  // namespace game
