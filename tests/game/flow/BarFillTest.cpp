/*
 * Checks that a bar image fills evenly over a set number of seconds, and that it follows game
 * time, so a stopped clock holds it.
 */
#include <gtest/gtest.h>

#include "platform/core/engine/SceneObject.h"
#include "platform/core/scene/SceneManager.h"
#include "platform/core/time/GameClock.h"
#include "platform/frontend/ui/Image.h"
#include "support/TestWorld.h"

namespace {

TEST(BarFill, FillsFromEmptyToFullOverItsSecondsOfGameTime) {
    testing_support::TestWorld world;
    world.writeScene("Bar", R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"id": "bar", "name": "Bar", "components": [{"type": "RectTransform"}, {"type": "Image", "fillAmount": 0.7},
                                                    {"type": "BarFill", "bar": {"ref": "bar"}, "seconds": 2}]}]}]})");
    ASSERT_TRUE(world.scenes().loadNow("Bar")) << world.logText();
    const auto* bar = world.find("Canvas/Bar")->getComponent<platform::Image>();
    world.step();
    // One frame of a two-second fill is under 0.01, far from the 0.7 in the scene.
    EXPECT_LT(bar->fillAmount(), 0.05f) << "starts empty, whatever the scene data says";
    world.run(1);
    EXPECT_NEAR(bar->fillAmount(), 0.5f, 0.05f);
    world.clock().setTimeScale(0);
    world.run(1);
    EXPECT_NEAR(bar->fillAmount(), 0.5f, 0.05f) << "game time stands still";
    world.clock().setTimeScale(1);
    // The running time adds up to a little over 2 s, so the fill must stop at exactly 1 and not
    // overshoot.
    world.run(1.1);
    EXPECT_EQ(bar->fillAmount(), 1.0f);
}

}  // namespace
