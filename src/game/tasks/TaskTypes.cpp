#include "game/tasks/TaskTypes.h"

#include "platform/core/TypeRegistry.h"

namespace game {

void addTaskTypes(platform::TypeRegistry& types) {
    (void)types;
}

}  // namespace game
