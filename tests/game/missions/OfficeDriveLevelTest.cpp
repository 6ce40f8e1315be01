// Level 1 of the shipped "GamePlay": the gate's cut-scene hides the grandparent of whatever
// "Mycar" collider enters it, which for the second truck is the whole drive, so that truck must
// never reach the gate again.
#include <gtest/gtest.h>

#include "platform/core/engine/SceneObject.h"
#include "platform/services/input/Input.h"
#include "support/ShippedScenes.h"
#include "support/TestWorld.h"

namespace {

TEST(OfficeDriveLevel, TheSecondTruckDrivenBackIsStoppedBeforeTheGate) {
    testing_support::TestWorld world;
    ASSERT_TRUE(testing_support::loadShippedGamePlay(world, 1)) << world.logText();

    auto& input = world.system<platform::Input>();
    input.setAxis("test", "Vertical", 1);
    world.run(2.5);
    input.setAxis("test", "Vertical", 0);
    ASSERT_TRUE(world.logged("Mycar reached Gate")) << world.logText();
    // The whole cut-scene, after which the second truck stands inside the gate.
    world.run(23);
    auto* truck2 = world.find("Levels/Level1/Drive/Trip/Truck2");
    ASSERT_NE(truck2, nullptr) << "the second truck is not out after the cut-scene";

    input.setAxis("test", "Vertical", -1);
    world.run(6);
    input.setAxis("test", "Vertical", 0);
    world.step();

    EXPECT_EQ(world.count("Mycar reached Gate"), 1);
    EXPECT_NE(world.find("Levels/Level1/Drive/Trip/Truck2"), nullptr) << "the drive was hidden";
    EXPECT_TRUE(world.errors().empty()) << world.logText();
}

}  // namespace
