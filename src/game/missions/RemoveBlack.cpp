/*
 * Switches its own object off 2 seconds after its first frame, through a delayed call to the
 * registered off method.
 */
#include "game/missions/RemoveBlack.h"

#include "platform/core/engine/SceneObject.h"
#include "platform/core/engine/TypeRegistry.h"

namespace game {

void RemoveBlack::describe(platform::TypeBuilder<RemoveBlack>& type) { type.method("off", &RemoveBlack::off); }

void RemoveBlack::onFirstFrame() { invoke("off", 2); }

void RemoveBlack::off() { sceneObject().setActive(false); }

}  // namespace game
