/*
 * Plays tweens on a box loaded from a small JSON scene and compares its position or scale at
 * chosen moments. The scene is written and loaded first, then time is run on in seconds, with
 * pauses and replays between the checks.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/core/engine/SceneObject.h"
#include "platform/core/engine/Transform.h"
#include "platform/core/scene/SceneManager.h"
#include "platform/services/tween/TweenAnimation.h"
#include "support/TestWorld.h"

using namespace platform;
using testing::HasSubstr;
using testing_support::TestWorld;

namespace {

class TweenAnimationTest : public ::testing::Test {
protected:
    // A box at (1, 2, 3), scale 1, with the tween's fields.
    TweenAnimation& load(const std::string& fields) {
        // The fields are spliced into the JSON as they are, after a comma, so they must not be
        // empty or end in a comma.
        world.writeScene("Tween", R"({ "objects": [ { "name": "Box", "position": [1, 2, 3],
            "components": [ { "type": "TweenAnimation", )" + fields + R"( } ] } ] })");
        EXPECT_TRUE(world.scenes().loadNow("Tween")) << world.logText();
        return *box().getComponent<TweenAnimation>();
    }
    SceneObject& box() { return *world.find("Box"); }
    glm::vec3 position() { return box().transform().localPosition(); }
    float scale() { return box().transform().localScale().x; }
    TestWorld world;
};

TEST_F(TweenAnimationTest, EndlessYoyoPulsesBackAndForthPauseHoldsPlayGoesOn) {
    load(R"("kind": "Scale", "value": [2, 2, 2], "duration": 1, "ease": "Linear", "loops": -1, "loopType": "Yoyo")");
    // Scale goes from 1 to 2 in a second and back in the next: 1.5 at 0.5 s, 1.5 again at 1.5 s,
    // and 1.05 at 1.95 s.
    world.run(0.5);
    EXPECT_NEAR(scale(), 1.5f, 0.02f);
    world.run(1);
    EXPECT_NEAR(scale(), 1.5f, 0.02f) << "on its way back";
    world.run(0.45);
    EXPECT_NEAR(scale(), 1.05f, 0.02f);
    TweenAnimation& tween = *box().getComponent<TweenAnimation>();
    tween.pause();
    const float held = scale();
    world.run(1);
    EXPECT_EQ(scale(), held);
    tween.play();
    // 0.05 s finishes the way back to 1 and 0.5 s climbs to 1.5.
    world.run(0.55);
    EXPECT_NEAR(scale(), 1.5f, 0.02f) << "resumed where it was";
}

TEST_F(TweenAnimationTest, CountedLoopsMoveByTheValueEndThereAndStartOverWhenPlayedAgain) {
    TweenAnimation& tween =
        load(R"("kind": "Move", "value": [0, 1, 0], "duration": 0.5, "loops": 2, "autoPlay": false)");
    world.run(1);
    EXPECT_EQ(position(), glm::vec3(1, 2, 3)) << "waits to be played";
    tween.play();
    // The first loop ends at 0.5 s, so this is halfway through the second.
    world.run(0.75);
    EXPECT_GT(position().y, 2.5f) << "the second loop started from the start pose";
    world.run(0.5);
    // The value is an offset from the start pose, 2 + 1 = 3, and two loops do not add up to 4.
    EXPECT_EQ(position(), glm::vec3(1, 3, 3));
    EXPECT_FALSE(tween.isPlaying());
    tween.play();
    world.step();
    EXPECT_LT(position().y, 2.5f) << "played again from the start";
}

TEST_F(TweenAnimationTest, ImpossibleDurationOrLoopsAreNamedAndRunOnceOverASecond) {
    TweenAnimation& tween = load(R"("kind": "Move", "value": [1, 0, 0], "duration": 0, "loops": -3)");
    EXPECT_THAT(world.logText(), HasSubstr("TweenAnimation on \"Box\": duration 0 is not above 0; using 1"));
    EXPECT_THAT(world.logText(), HasSubstr("TweenAnimation on \"Box\": loops -3 is neither -1"));
    // Just past the substituted duration of 1 s, so a single run has ended at x = 1 + 1 = 2.
    world.run(1.05);
    EXPECT_EQ(position(), glm::vec3(2, 2, 3));
    EXPECT_FALSE(tween.isPlaying());
}

}  // namespace
