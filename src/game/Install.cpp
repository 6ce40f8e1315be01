#include "game/Install.h"

#include "game/flow/FlowTypes.h"
#include "game/machines/MachineTypes.h"
#include "game/missions/MissionTypes.h"
#include "game/tasks/TaskTypes.h"
#include "platform/core/Engine.h"

namespace game {

void install(platform::Engine& engine) {
    addFlowTypes(engine.types());
    addMachineTypes(engine.types());
    addTaskTypes(engine.types());
    addMissionTypes(engine.types());
}

}  // namespace game
