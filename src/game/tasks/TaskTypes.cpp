/*
 * Enters the hand-work job components in a type registry, each under the string that names it
 * there; a new job class needs its include and one more line here.
 */
#include "game/tasks/TaskTypes.h"

#include "game/tasks/Draggable.h"
#include "game/tasks/DropZoneFood.h"
#include "game/tasks/Missioin4.h"
#include "game/tasks/PlaceThings.h"
#include "game/tasks/PlaceThings2.h"
#include "game/tasks/PlacingBricks.h"
#include "platform/core/engine/TypeRegistry.h"

namespace game {

void addTaskTypes(platform::TypeRegistry& types) {
    types.add<PlacingBricks>("PlacingBricks");
    types.add<Missioin4>("Missioin4");
    types.add<PlaceThings>("PlaceThings");
    types.add<PlaceThings2>("PlaceThings2");
    types.add<Draggable>("Draggable");
    types.add<DropZoneFood>("DropZoneFood");
}

}  // namespace game
