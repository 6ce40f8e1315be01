#pragma once

#include <vector>

#include "platform/core/engine/Behaviour.h"
#include "platform/core/engine/Object.h"
#include "platform/core/engine/TypeRegistry.h"

namespace game {

// Starts the saved level in the scene that holds every level: places the player at its spawn
// point and activates its root object. The length of Levels is the game's number of levels.
class LevelManager : public platform::Behaviour {
public:
    // Root of level n at n - 1.
    std::vector<platform::Handle<platform::SceneObject>> Levels;
    platform::Handle<platform::SceneObject> Player;
    bool respawnPlayer = false;
    std::vector<platform::Handle<platform::SceneObject>> playerSpawns;
    int curLevel = 0;
    // Plays testLevelNum and saves it, whatever the progress says.
    bool testLevel = false;
    int testLevelNum = 1;

    static void describe(platform::TypeBuilder<LevelManager>& type);

    void onFirstFrame() override;
    // The level this load plays, with the saved Level corrected when it is out of range. Settled
    // once per load; the briefing asks too, since its first frame may run before this one's.
    int levelToPlay();

private:
    bool levelSettled_ = false;
};

}  // namespace game
