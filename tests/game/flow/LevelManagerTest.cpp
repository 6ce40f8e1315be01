/*
 * Checks how a saved level number becomes a running level: which level object is activated, where
 * the player is put and what is written back to the preferences. start() saves a number, writes a
 * scene around the given LevelManager fields, loads it and runs a frame; the tests then look at
 * the scene, the preferences and the log. Levels and spawns are matched by position, and level
 * numbers count from 1.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>
#include <string>

#include "game/flow/LevelManager.h"
#include "platform/core/engine/SceneObject.h"
#include "platform/services/prefs/PreferenceStore.h"
#include "platform/core/scene/SceneManager.h"
#include "support/TestWorld.h"

using game::LevelManager;
using testing_support::TestWorld;

namespace {

// Three inactive levels with a spawn point each, and the player at the origin.
class LevelStart : public testing::Test {
protected:
    LevelStart() { world.usePrefs(); }

    // The fields are spliced in after a trailing comma, so they must hold at least one field and
    // end without a comma. The level is saved before the load, so it is in place when the manager
    // starts. A test may call this repeatedly, taking the new reference each time.
    LevelManager& start(const std::string& fields, int savedLevel) {
        world.prefs().setInt("level", savedLevel);
        world.writeScene("GamePlay", R"({ "objects": [
            { "name": "Levels", "components": [ { "type": "LevelManager",
                "Levels": [ { "ref": "l1" }, { "ref": "l2" }, { "ref": "l3" } ],
                "playerSpawns": [ { "ref": "s1" }, { "ref": "s2" }, { "ref": "s3" } ], )" +
                                         fields + R"( } ] },
            { "id": "l1", "name": "Level1", "active": false },
            { "id": "l2", "name": "Level2", "active": false },
            { "id": "l3", "name": "Level3", "active": false },
            { "id": "s1", "name": "Spawn1", "position": [1, 0, 0] },
            { "id": "s2", "name": "Spawn2", "position": [2, 0, 5], "rotation": [0, 90, 0] },
            { "id": "s3", "name": "Spawn3", "position": [3, 0, 0] },
            { "id": "player", "name": "Player" } ] })");
        world.scenes().loadNow("GamePlay");
        world.step();
        return *world.find("Levels")->getComponent<LevelManager>();
    }
    // Inactive levels are not found, so the result lists the active ones run together: two at once
    // would read "Level1Level2" and fail the comparison with one name.
    std::string activeLevels() {
        std::string active;
        for (const char* name : {"Level1", "Level2", "Level3"})
            if (world.find(name)) active += name;
        return active;
    }
    glm::vec3 playerAt() { return world.find("Player")->transform().position(); }

    TestWorld world;
};

TEST_F(LevelStart, TheSavedLevelIsActivatedWithThePlayerAtItsSpawn) {
    LevelManager& manager = start(R"("Player": { "ref": "player" }, "respawnPlayer": true)", 2);
    EXPECT_EQ(manager.curLevel, 2);
    EXPECT_EQ(activeLevels(), "Level2") << "the others stay as the scene has them";
    // Level 2 takes the second spawn, at (2, 0, 5) and turned 90 degrees about y; the player takes
    // on both position and rotation.
    EXPECT_NEAR(glm::distance(playerAt(), glm::vec3(2, 0, 5)), 0.0f, 1e-5f);
    EXPECT_NEAR(world.find("Player")->transform().eulerAngles().y, 90.0f, 1e-3f);
    EXPECT_TRUE(world.logged("] level 2"));
    EXPECT_TRUE(world.errors().empty()) << world.logText();
}

// The player moves when respawnPlayer is true and Player is set; each case here lacks one of the
// two. Spawn3 is at (3, 0, 0), so a player still at the origin was not moved.
TEST_F(LevelStart, WithoutRespawnOrPlayerOnlyTheLevelIsActivated) {
    for (const char* fields :
         {R"("Player": { "ref": "player" }, "respawnPlayer": false)", R"("respawnPlayer": true)"}) {
        SCOPED_TRACE(fields);
        start(fields, 3);
        EXPECT_EQ(activeLevels(), "Level3");
        EXPECT_EQ(playerAt(), glm::vec3(0));
    }
}

// The override wins over the saved 1 and replaces it in the preferences.
TEST_F(LevelStart, TheTestOverridePlaysItsLevelAndSavesIt) {
    LevelManager& manager = start(R"("testLevel": true, "testLevelNum": 3)", 1);
    EXPECT_EQ(manager.curLevel, 3);
    EXPECT_EQ(activeLevels(), "Level3");
    EXPECT_EQ(world.prefs().getInt("level", 0), 3) << "later reads of Level see the test level";
    EXPECT_TRUE(world.logged("] level 3"));
}

TEST_F(LevelStart, ASavedLevelOutsideTheListPlaysTheFirstAndCorrectsTheProgress) {
    // The nearest numbers outside 1 to 3 on either side.
    for (int saved : {0, 4}) {
        SCOPED_TRACE(saved);
        const LevelManager& manager = start(R"("Player": { "ref": "player" }, "respawnPlayer": true)", saved);
        EXPECT_EQ(manager.curLevel, 1);
        EXPECT_EQ(activeLevels(), "Level1");
        EXPECT_EQ(playerAt(), glm::vec3(1, 0, 0));
        EXPECT_EQ(world.prefs().getInt("level", 0), 1);
        EXPECT_TRUE(world.logged("error: level " + std::to_string(saved) + " is not in 1 ... 3; playing level 1"))
            << world.logText();
    }
    // One start line per round. The bracket keeps the error text out of the count, since that ends
    // in "playing level 1".
    EXPECT_EQ(world.count("] level 1"), 2);
}

}  // namespace
