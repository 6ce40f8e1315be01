#include "game/Install.h"

#include "game/flow/FlowTypes.h"
#include "game/machines/MachineTypes.h"
#include "platform/core/Engine.h"

namespace game {

void install(platform::Engine& engine) {
    addFlowTypes(engine.types());
    addMachineTypes(engine.types());
}

}  // namespace game
