#include <gtest/gtest.h>

#include "MissionRig.h"
#include "game/missions/ShowFloor.h"
#include "platform/core/engine/SceneObject.h"
#include "platform/services/physics/BoxCollider.h"
#include "platform/frontend/visual/MeshRenderer.h"
#include "platform/frontend/ui/Slider.h"

using missions_testing::MissionRig;

namespace {

// A roller that has revealed 799 tiles already, over two hidden tiles and a stone.
class ShowFloorTest : public ::testing::Test, protected MissionRig {
protected:
    void SetUp() override {
        load(missions_testing::objects({missions_testing::controllerObjects(), R"(
            { "id": "slider", "name": "Slider", "components": [ { "type": "Slider", "maxValue": 200 } ] },
            { "name": "Roller", "position": [0, 0, -50], "components": [ { "type": "BoxCollider", "isTrigger": true },
                { "type": "RigidBody", "isKinematic": true },
                { "type": "ShowFloor", "Counter": 799, "slider": { "ref": "slider" } } ] },
            { "prefab": "tile", "name": "TileA", "position": [0, 0, 0] },
            { "prefab": "tile", "name": "TileB", "position": [10, 0, 0] },
            { "name": "Stone", "position": [20, 0, 0], "components": [ { "type": "BoxCollider" }, { "type": "MeshRenderer", "enabled": false } ] })"}));
    }
    void load(const std::string& objects) {
        world.usePrefs();
        world.writeScene("Floor", R"({ "prefabs": { "tile": { "tag": "floor", "components": [
            { "type": "MeshRenderer", "enabled": false }, { "type": "BoxCollider" } ] } }, "objects": [ )" + objects + " ] }");
        ASSERT_TRUE(world.scenes().loadNow("Floor")) << world.logText();
        world.step();
    }
};

TEST_F(ShowFloorTest, EachTileShowsAndCountsOnceAndThe801stCompletesTheLevel) {
    moveInto("Roller", "Stone");
    EXPECT_FALSE(component<platform::MeshRenderer>("Stone").enabled()) << "not a floor tile";
    moveInto("Roller", "TileA");
    EXPECT_TRUE(component<platform::MeshRenderer>("TileA").enabled());
    EXPECT_FALSE(component<platform::BoxCollider>("TileA").enabled());
    EXPECT_EQ(said("800"), 1);
    world.run(1);
    EXPECT_EQ(said("Level Complete Fun"), 0) << "800 tiles are not enough";

    moveAway("Roller");
    moveInto("Roller", "TileA");
    EXPECT_EQ(component<game::ShowFloor>("Roller").Counter, 800) << "a shown tile counts once";
    moveInto("Roller", "TileB");
    EXPECT_EQ(said("801"), 1);
    EXPECT_EQ(said("Level Complete Fun"), 1);
    EXPECT_NEAR(component<platform::Slider>("Slider").value(), 0.32f, 1e-5);
    EXPECT_TRUE(world.errors().empty()) << world.logText();
}

}  // namespace
