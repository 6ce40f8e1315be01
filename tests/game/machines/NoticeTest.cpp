// A notice line stands over the moving world (at level 1's gate, right over the gate's sign):
// in every level that has one, it comes with an opaque plate behind it, which goes with it.
#include <gtest/gtest.h>

#include "game/machines/Notice.h"
#include "platform/core/engine/SceneObject.h"
#include "platform/frontend/ui/Image.h"
#include "platform/frontend/ui/RectTransform.h"
#include "platform/frontend/ui/Text.h"
#include "support/ShippedScenes.h"
#include "support/TestWorld.h"

namespace {

using namespace platform;
using testing_support::TestWorld;

bool contains(const Rect& outer, const Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

class LevelNotice : public testing::TestWithParam<int> {};

TEST_P(LevelNotice, ALineComesWithAPlateBehindItAndLeavesWithIt) {
    TestWorld world;
    ASSERT_TRUE(testing_support::loadShippedGamePlay(world, GetParam())) << world.logText();
    game::Notice* notice = world.findComponent<game::Notice>();
    ASSERT_NE(notice, nullptr);
    ASSERT_TRUE(notice->plate) << "no plate";
    EXPECT_FALSE(notice->plate->activeInHierarchy()) << "a plate without a line";

    notice->show("Reached Gate", nullptr);
    world.step();
    SceneObject& plate = *notice->plate;
    ASSERT_TRUE(plate.activeInHierarchy());
    EXPECT_GE(plate.getComponent<Image>()->color.a, 0.85f) << "the world behind does not read through";
    EXPECT_LT(plate.transform().siblingIndex(), notice->transform().siblingIndex()) << "drawn before the line";
    EXPECT_TRUE(contains(RectTransform::screenRectOf(plate), RectTransform::screenRectOf(notice->sceneObject())));

    world.run(notice->seconds + 0.1);
    EXPECT_EQ(notice->sceneObject().getComponent<Text>()->text, "");
    EXPECT_FALSE(plate.activeInHierarchy());
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelNotice, testing::Values(1, 2, 3, 7));

}  // namespace
