/*
 * Fires a particle stream at tagged boxes in a small scene and checks how its hits are counted and
 * what the third one sets off. The fixture builds the scene and runs one frame; the tests then
 * advance the clock and read the count, the pending delayed calls and the log. The count is
 * static, so it is shared between instances and outlives a test's world, and a starting instance
 * has to bring it back to zero.
 */
#include <gtest/gtest.h>

#include "MissionRig.h"
#include "game/flow/GameManager.h"
#include "game/missions/Level4particle.h"
#include "platform/core/engine/SceneObject.h"
#include "platform/services/physics/BoxCollider.h"

using game::Level4particle;
using missions_testing::MissionRig;

namespace {

// A spray straight along +z through four targets in a row: each one's collider goes at its
// first hit, so the next one is hit after it. The last "con" waits inactive; a wrongly tagged
// box stands at the end.
class Level4particleTest : public ::testing::Test, protected MissionRig {
protected:
    void SetUp() override {
        load(missions_testing::objects({missions_testing::controllerObjects(), R"(
            { "name": "Spray", "components": [ { "type": "ParticleSystem", "rate": 30, "startSpeed": 20, "spread": 0,
                "gravity": 0, "lifetime": 2, "collides": true }, { "type": "Level4particle" } ] },
            { "name": "Later", "active": false, "components": [ { "type": "Level4particle" } ] },
            { "prefab": "con", "name": "Con1", "position": [0, 0, 3] },
            { "prefab": "con", "name": "Con2", "position": [0, 0, 6] },
            { "prefab": "con", "name": "Con3", "position": [0, 0, 9] },
            { "prefab": "con", "name": "Con4", "position": [0, 0, 12], "active": false },
            { "name": "Cone", "tag": "Con", "position": [0, 0, 15], "components": [ { "type": "BoxCollider" } ] })"}));
    }
    // Hides the rig's own load because this scene needs the "con" prefab. A failed ASSERT_TRUE
    // leaves just this function, not SetUp, so code added after the call could not count on a
    // loaded scene.
    void load(const std::string& objects) {
        world.usePrefs();
        world.writeScene("Spray", R"({ "prefabs": { "con": { "tag": "con", "components": [ { "type": "BoxCollider" } ] } },
            "objects": [ )" + objects + " ] }");
        ASSERT_TRUE(world.scenes().loadNow("Spray")) << world.logText();
        world.step();
    }
    Level4particle& spray() { return component<Level4particle>("Spray"); }
};

TEST_F(Level4particleTest, TheThirdHitSchedulesTheSceneChainOnceAndOnlyConTargetsCount) {
    EXPECT_EQ(spray().gm.get(), game::GameManager::instance.get()) << "found on the first frame";
    // At speed 20 a particle needs 9 / 20 = 0.45 s to reach Con3 and 15 / 20 = 0.75 s to reach
    // Cone, so one second is enough for both.
    world.run(1);
    EXPECT_EQ(Level4particle::count, 3);
    for (const char* con : {"Con1", "Con2", "Con3"}) EXPECT_FALSE(component<platform::BoxCollider>(con).enabled()) << con;
    EXPECT_TRUE(component<platform::BoxCollider>("Cone").enabled()) << "tagged Con, not con";
    EXPECT_TRUE(spray().isInvoking("scene2"));
    world.run(6);
    EXPECT_FALSE(spray().isInvoking("scene2"));
    EXPECT_TRUE(spray().isInvoking("scene3"));

    // While inactive, Con4 let the stream pass through to Cone. Once active it takes a hit within
    // 12 / 20 = 0.6 s of a particle's start.
    anyNamed("Con4").setActive(true);
    world.run(1);
    EXPECT_EQ(Level4particle::count, 4);
    EXPECT_FALSE(spray().isInvoking("scene2")) << "the fourth hit schedules nothing";
    EXPECT_EQ(said("Level Complete Fun"), 0) << "the chain ends in nothing";

    spray().latelevelcomplete();
    EXPECT_EQ(said("Level Complete Fun"), 1);
    EXPECT_TRUE(world.errors().empty()) << world.logText();
}

TEST_F(Level4particleTest, AnInstanceStartingLaterResetsTheSharedCount) {
    world.run(1);
    ASSERT_EQ(Level4particle::count, 3);
    anyNamed("Later").setActive(true);
    // The three targets have lost their colliders and Con4 is inactive, so no new hit can raise
    // the count between the reset and the check.
    world.step(2);
    EXPECT_EQ(Level4particle::count, 0);
}

}  // namespace
