#include "game/missions/MissionTypes.h"

#include "game/missions/Mission1Comp.h"
#include "platform/core/TypeRegistry.h"

namespace game {

void addMissionTypes(platform::TypeRegistry& types) {
    (void)types;
    types.add<Mission1Comp>("Mission1Comp");
}

}  // namespace game
