#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"
#include "platform/core/SceneObject.h"
#include "platform/core/TypeRegistry.h"

namespace game {

// The level loader of "GamePlay". Its list of level roots is the game's level count, which the
// level controller's unlock and next-level rules read.
class LevelManager : public platform::Behaviour {
public:
    std::vector<platform::Handle<platform::SceneObject>> Levels;

    static void describe(platform::TypeBuilder<LevelManager>& type);
};

}  // namespace game
