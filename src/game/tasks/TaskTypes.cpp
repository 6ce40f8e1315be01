#include "game/tasks/TaskTypes.h"

#include "game/tasks/Missioin4.h"
#include "game/tasks/PlacingBricks.h"
#include "platform/core/TypeRegistry.h"

namespace game {

void addTaskTypes(platform::TypeRegistry& types) {
    types.add<PlacingBricks>("PlacingBricks");
    types.add<Missioin4>("Missioin4");
}

}  // namespace game
