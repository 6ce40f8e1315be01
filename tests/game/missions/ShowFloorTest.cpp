/*
 * Checks a roller that reveals hidden floor tiles as it touches them, counts them and completes
 * the level at the 801st. The fixture's small scene moves the roller through real physics steps,
 * one tile at a time. The level test loads the shipped scene instead, compares its tiles with the
 * grey outline beneath them, and then hands each tile's collider straight to the trigger handler.
 * Both rest on the same number, so a change to the tile count has to be matched by the scene, the
 * outline and the slider.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <glm/glm.hpp>
#include <utility>
#include <vector>

#include "MissionRig.h"
#include "game/missions/ShowFloor.h"
#include "platform/core/engine/SceneObject.h"
#include "platform/frontend/ui/Slider.h"
#include "platform/frontend/visual/MeshRenderer.h"
#include "platform/services/physics/BoxCollider.h"
#include "support/ShippedScenes.h"
#include "support/TestWorld.h"

using missions_testing::MissionRig;

namespace {

// A roller that has revealed 799 tiles already, over two hidden tiles and a stone.
class ShowFloorTest : public ::testing::Test, protected MissionRig {
protected:
    void SetUp() override {
        // Starting at 799 puts both sides of the limit within reach of two tiles: TileA makes 800,
        // TileB makes 801. Stone has the same hidden renderer and a collider but no "floor" tag,
        // so the tag alone sets it apart.
        load(missions_testing::objects({missions_testing::controllerObjects(), R"(
            { "id": "slider", "name": "Slider", "components": [ { "type": "Slider", "maxValue": 200 } ] },
            { "name": "Roller", "position": [0, 0, -50], "components": [ { "type": "BoxCollider", "isTrigger": true },
                { "type": "RigidBody", "isKinematic": true },
                { "type": "ShowFloor", "Counter": 799, "slider": { "ref": "slider" } } ] },
            { "prefab": "tile", "name": "TileA", "position": [0, 0, 0] },
            { "prefab": "tile", "name": "TileB", "position": [10, 0, 0] },
            { "name": "Stone", "position": [20, 0, 0], "components": [ { "type": "BoxCollider" }, { "type": "MeshRenderer", "enabled": false } ] })"}));
    }
    // Replaces the rig's load in order to add the "tile" prefab, whose renderer starts off and
    // whose collider starts on. Revealing a tile swaps the two.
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
    // Gives a delayed completion time to appear, so that its absence means more than a check made
    // too early.
    world.run(1);
    EXPECT_EQ(said("Level Complete Fun"), 0) << "800 tiles are not enough";

    // Leaving and coming back would cause a fresh trigger entry. The tile's collider was switched
    // off at the first one, so the count stays at 800.
    moveAway("Roller");
    moveInto("Roller", "TileA");
    EXPECT_EQ(component<game::ShowFloor>("Roller").Counter, 800) << "a shown tile counts once";
    moveInto("Roller", "TileB");
    EXPECT_EQ(said("801"), 1);
    EXPECT_EQ(said("Level Complete Fun"), 1);
    // The bar is far below its maximum of 200 although the level is complete, so completion
    // depends on the count and not on the slider.
    EXPECT_NEAR(component<platform::Slider>("Slider").value(), 0.32f, 1e-5);
    EXPECT_TRUE(world.errors().empty()) << world.logText();
}

// The shipped level 6: the grey plot is exactly the tiles its count needs, so the floor looks
// whole, and the bar is full, when the level completes.
TEST(ShowFloorLevel, ThePlotIsFullyPavedAndTheBarFullWhenItsCountCompletes) {
    testing_support::TestWorld world;
    ASSERT_TRUE(testing_support::loadShippedGamePlay(world, 6)) << world.logText();
    std::vector<platform::SceneObject*> tiles;
    // Looks at direct children alone and keeps those tagged "floor", since other objects under the
    // same parent would spoil the count.
    for (platform::Transform* tile : world.find("Levels/Level6/Floor")->transform().children())
        if (tile->sceneObject().compareTag("floor")) tiles.push_back(&tile->sceneObject());
    ASSERT_EQ(tiles.size(), 801u) << "the 801st tile completes the level, so the plot has 801";

    // The grey outline covers one square metre a tile, and every tile lies on it.
    float outlineArea = 0;
    std::vector<std::pair<glm::vec3, glm::vec3>> outline;
    for (platform::Transform* part : world.find("Levels/Level6/FloorOutline")->transform().children()) {
        // Each part is taken as a box of unit size before scaling, lying along the axes: one at x
        // = 10 with a scale of 4 would cover x from 8 to 12. A rotated part would not fit this
        // reckoning.
        const glm::vec3 half = part->lossyScale() * 0.5f;
        outline.emplace_back(part->position() - half, part->position() + half);
        outlineArea += part->lossyScale().x * part->lossyScale().z;
    }
    EXPECT_NEAR(outlineArea, 801, 1e-3);
    for (const auto* tile : tiles) {
        const glm::vec3 at = tile->transform().position();
        // Tests the tile's centre against each rectangle seen from above, so height plays no part.
        // The comparisons are strict: a centre exactly on an edge does not count as inside that
        // part.
        EXPECT_TRUE(std::any_of(outline.begin(), outline.end(),
                                [&](const auto& rect) {
                                    return at.x > rect.first.x && at.x < rect.second.x && at.z > rect.first.z &&
                                           at.z < rect.second.z;
                                }))
            << "a tile off the plot at " << at.x << ", " << at.z;
    }

    auto& floor = *world.findComponent<game::ShowFloor>();
    // Calling the handler directly avoids driving over 801 tiles. The check comes before each
    // call, so the level may complete during the last call but not during an earlier one.
    for (auto* tile : tiles) {
        EXPECT_FALSE(world.logged("Level Complete")) << "completed before the last tile";
        floor.onTriggerEnter(*tile->getComponent<platform::BoxCollider>());
    }
    EXPECT_TRUE(world.logged("Level Complete")) << world.logText();
    EXPECT_FLOAT_EQ(world.find("Levels/Level6/Canvas/FloorSlider")->getComponent<platform::Slider>()->normalizedValue(),
                    1);
}

}  // namespace
