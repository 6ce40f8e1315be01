/*
 * Settles which level this load plays, then moves the player to that level's spawn point if asked
 * to and activates the level's root. levelToPlay makes the choice and may be called before
 * onFirstFrame; once a call succeeds, later calls return the same curLevel.
 */
#include "game/flow/LevelManager.h"

#include <string>

#include "game/flow/Preferences.h"
#include "platform/core/engine/Log.h"
#include "platform/core/engine/SceneObject.h"
#include "platform/core/scene/FieldCodec.h"

namespace game {

void LevelManager::describe(platform::TypeBuilder<LevelManager>& type) {
    type.field("Levels", &LevelManager::Levels)
        .field("Player", &LevelManager::Player)
        .field("respawnPlayer", &LevelManager::respawnPlayer)
        .field("playerSpawns", &LevelManager::playerSpawns)
        .field("curLevel", &LevelManager::curLevel)
        .field("testLevel", &LevelManager::testLevel)
        .field("testLevelNum", &LevelManager::testLevelNum);
}

int LevelManager::levelToPlay() {
    if (levelSettled_) return curLevel;
    if (testLevel) {
        curLevel = testLevelNum;
        Preferences::Instance()->Level(testLevelNum);
    } else {
        curLevel = Preferences::Instance()->Level();
    }
    const int count = static_cast<int>(Levels.size());
    // Thrown while levelSettled_ is still false, so a later call goes through the choice again.
    if (count == 0) throw platform::MissingReference("Levels is empty");
    if (curLevel < 1 || curLevel > count) {
        // Only an edited store gets here; an empty world would leave the player stuck, and the
        // controller's unlock and next rules read the saved level, so it is corrected too.
        log().error("level " + std::to_string(curLevel) + " is not in 1 ... " + std::to_string(count) +
                    "; playing level 1");
        curLevel = 1;
        Preferences::Instance()->Level(curLevel);
    }
    levelSettled_ = true;
    return curLevel;
}

void LevelManager::onFirstFrame() {
    levelToPlay();
    // Levels count from 1 and the lists from 0, so level 3 uses index 2. levelToPlay has already
    // kept curLevel within Levels, but playerSpawns may be shorter and is checked on its own.
    const size_t index = static_cast<size_t>(curLevel - 1);

    if (Player && respawnPlayer) {
        if (index < playerSpawns.size()) {
            platform::Transform& spawn = playerSpawns[index]->transform();
            Player->transform().setPosition(spawn.position());
            Player->transform().setRotation(spawn.rotation());
        } else {
            log().error("playerSpawns has no spawn point for level " + std::to_string(curLevel));
        }
    }
    // Only this root is touched; the others keep the active state the scene gave them.
    Levels[index]->setActive(true);
    log().info("level " + std::to_string(Preferences::Instance()->Level()));
}

}  // namespace game
