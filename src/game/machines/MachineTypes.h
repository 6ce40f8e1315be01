#pragma once

namespace platform {
class TypeRegistry;
}

namespace game {

// The crane, the hook, the excavator, the player's vehicle and their helpers.
void addMachineTypes(platform::TypeRegistry& types);

}  // namespace game
