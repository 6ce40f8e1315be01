#pragma once

namespace platform {
class TypeRegistry;
}

namespace game {

// Registers every game behaviour with its scene-data fields and methods.
void registerGameTypes(platform::TypeRegistry& registry);

}  // namespace game
