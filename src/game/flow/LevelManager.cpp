#include "game/flow/LevelManager.h"

#include "platform/scene/FieldCodec.h"

namespace game {

void LevelManager::describe(platform::TypeBuilder<LevelManager>& type) { type.field("Levels", &LevelManager::Levels); }

}  // namespace game
