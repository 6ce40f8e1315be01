/*
 * Blocks the input while a key and an axis are held and checks that both are let go, that new
 * input is dropped, and that input given after unblocking counts again.
 */
#include <gtest/gtest.h>

#include "platform/core/engine/SceneObject.h"
#include "platform/services/input/Input.h"
#include "support/TestWorld.h"

using namespace platform;

namespace {

TEST(InputBlock, ABlockedInputDropsNewInputUntilUnblocked) {
    testing_support::TestWorld world;
    Input& input = world.system<Input>();
    input.setAxis("pad", "MCLR", 1);
    input.pressKey(KeyCode::Space);
    world.step();
    ASSERT_EQ(input.axis("MCLR"), 1);

    input.setBlocked(true);
    input.setAxis("pad", "MCLR", -1);
    input.pressKey(KeyCode::Alpha7);
    input.pointerDown({10, 10});
    world.step();
    EXPECT_EQ(input.axis("MCLR"), 0);
    EXPECT_FALSE(input.keyHeld(KeyCode::Space));
    EXPECT_FALSE(input.keyDown(KeyCode::Alpha7));
    EXPECT_FALSE(input.pointerHeld());

    input.setBlocked(false);
    // The value is set anew because the one sent during the block was dropped, not kept for later.
    input.setAxis("pad", "MCLR", -1);
    world.step();
    EXPECT_EQ(input.axis("MCLR"), -1);
}

}  // namespace
