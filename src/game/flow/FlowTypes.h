#pragma once

namespace platform {
class TypeRegistry;
}

namespace game {

// Saved progress, scene flow and menus.
void addFlowTypes(platform::TypeRegistry& types);

}  // namespace game
