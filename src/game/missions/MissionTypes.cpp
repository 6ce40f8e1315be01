#include "game/missions/MissionTypes.h"

#include "platform/core/TypeRegistry.h"

namespace game {

void addMissionTypes(platform::TypeRegistry& types) {
    (void)types;
}

}  // namespace game
