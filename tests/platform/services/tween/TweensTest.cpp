/*
 * Starts tweens on one scene object, steps the test world a counted number of frames and compares
 * what the tweens wrote into callbacks and transforms. The counts rest on sixty steps to a second:
 * a one second tween is half way after 30 steps and lands on the 60th. End values are mostly
 * compared for exact equality, because a finished tween has to land on the requested value and not
 * merely near it. The later tests cover stalled time, lost targets, throwing callbacks and tweens
 * started from completion callbacks.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "platform/core/engine/SceneObject.h"
#include "platform/core/engine/Transform.h"
#include "platform/core/time/GameClock.h"
#include "platform/services/tween/Tweens.h"
#include "support/TestWorld.h"

using namespace platform;
using testing::HasSubstr;
using testing_support::TestWorld;

namespace {

class TweensTest : public ::testing::Test {
protected:
    Tweens& tweens() { return world.system<Tweens>(); }
    double now() { return world.clock().time(); }
    // Must stay declared before object, whose initialiser calls createObject on it; members are
    // initialised in declaration order.
    TestWorld world;
    SceneObject& object = world.createObject("Box");
};

TEST_F(TweensTest, EasingsReachTheirMidpointsAndLandExactlyOnTime) {
    struct Case {
        Ease ease;
        float middle;
    };
    // The middles are the eased values at half time: QuadOut gives 1 - 0.5 * 0.5 = 0.75 and QuadIn
    // 0.5 * 0.5 = 0.25.
    for (const Case& c : {Case{Ease::Linear, 0.5f}, Case{Ease::QuadOut, 0.75f}, Case{Ease::SineInOut, 0.5f},
                          Case{Ease::QuadIn, 0.25f}, Case{Ease::Default, 0.75f}}) {
        float value = -1;
        // A negative time stands for "not completed yet", which the check after 59 frames relies
        // on.
        double completedAt = -1;
        const double start = now();
        tweens().custom(object, 1.0f, [&](float eased) { value = eased; }).ease(c.ease).onComplete([&] {
            completedAt = now();
        });
        world.step(30);
        EXPECT_NEAR(value, c.middle, 1e-5) << static_cast<int>(c.ease);
        // 30 + 29 = 59 frames, one short of the end, so the value must still be below 1 and the
        // callback silent.
        world.step(29);
        EXPECT_LT(value, 1);
        EXPECT_LT(completedAt, 0);
        world.step();
        EXPECT_EQ(value, 1.0f);
        EXPECT_NEAR(completedAt - start, 1.0, 1e-6);
        // The count is read one frame after the landing. The tween has to be gone before the
        // iteration ends, since its callbacks refer to this iteration's locals.
        world.step();
        EXPECT_EQ(tweens().count(), 0);
    }
}

TEST_F(TweensTest, DefaultEasingIsUsedWhenNoneIsAsked) {
    float value = 0;
    tweens().custom(object, 1.0f, [&](float eased) { value = eased; });
    // 15 of 60 frames is a progress of 0.25.
    world.step(15);
    EXPECT_NEAR(value, applyEase(Ease::Default, 0.25f), 1e-5);
}

TEST_F(TweensTest, TransformKindsEndExactlyOnTheirValues) {
    Transform& box = object.transform();
    box.setLocalPosition({1, 2, 3});
    tweens().move(box, {10.3f, -4.7f, 0.1f}, 0.5f).ease(Ease::SineInOut);
    // 40 frames outlast the 30 that half a second takes, so the tween has ended.
    world.step(40);
    EXPECT_EQ(box.position(), glm::vec3(10.3f, -4.7f, 0.1f));

    // Only y may change: x and z must keep the values the earlier move left, 10.3 and 0.1.
    tweens().moveLocalY(box, 972, 0.5f);
    tweens().scale(box, 0.9f, 0.5f);
    world.step(40);
    EXPECT_EQ(box.localPosition(), glm::vec3(10.3f, 972, 0.1f));
    EXPECT_EQ(box.localScale(), glm::vec3(0.9f));

    tweens().scaleY(box, 3, 0.5f);
    tweens().rotate(box, glm::vec3(0, 90, 0), 0.5f);
    world.step(40);
    EXPECT_EQ(box.localScale(), glm::vec3(0.9f, 3, 0.9f));
    EXPECT_NEAR(box.eulerAngles().y, 90, 1e-3);
}

// A shake and a pulse are only seen on the way: each ends exactly where it began, even when a
// move runs at the same time.
TEST_F(TweensTest, ShakeAndPulseEndExactlyWhereTheyBegan) {
    Transform& box = object.transform();
    // The start is neither the identity rotation nor, below, a uniform scale, so a tween that
    // restored plain defaults would fail the test.
    const glm::quat tilted = glm::angleAxis(glm::radians(30.0f), glm::vec3(1, 0, 0));
    box.setLocalRotation(tilted);
    box.setLocalScale({2, 1, 0.5f});
    tweens().shake(box, {0, 1, 0}, 12, 0.45f);
    tweens().pulse(box, 0.15f, 0.25f);
    tweens().move(box, {5, 0, 0}, 1);
    float widest = 0;
    float furthestTurn = 0;
    // 30 frames run past the pulse (15 frames) and the shake (27 frames), while the move is only
    // half way.
    for (int frame = 0; frame < 30; ++frame) {
        world.step();
        widest = std::max(widest, box.localScale().x);
        // Multiplying by the inverse of the starting rotation leaves just the turn added by the
        // shake, whose angle is then read in degrees.
        furthestTurn = std::max(furthestTurn, glm::degrees(glm::angle(glm::inverse(tilted) * box.localRotation())));
    }
    EXPECT_NEAR(widest, 2 * 1.15f, 0.01f) << "a swell of 15 %";
    EXPECT_GT(furthestTurn, 6) << "a visible wobble";
    EXPECT_LE(furthestTurn, 12.01f);
    // 30 + 40 = 70 frames, enough for the one second move to land too.
    world.step(40);
    EXPECT_EQ(box.localScale(), glm::vec3(2, 1, 0.5f));
    EXPECT_EQ(box.localRotation(), tilted);
    EXPECT_EQ(box.position(), glm::vec3(5, 0, 0));
}

TEST_F(TweensTest, TimeScaleZeroStallsATween) {
    float value = 0;
    tweens().custom(object, 1.0f, [&](float eased) { value = eased; }).ease(Ease::Linear);
    world.step(30);
    world.clock().setTimeScale(0);
    // These frames would be ten seconds at normal speed; at time scale 0 they must add nothing to
    // the progress.
    world.step(600);
    EXPECT_NEAR(value, 0.5f, 1e-5);
    world.clock().setTimeScale(1);
    world.step(30);
    EXPECT_EQ(value, 1.0f);
}

TEST_F(TweensTest, DestroyedTargetEndsQuietlyAndCancelSkipsTheCallback) {
    bool completed = false;
    // Both tweens set the same flag, so a callback from either the destroyed or the cancelled
    // target fails the test.
    tweens().moveLocal(object.transform(), {5, 0, 0}, 1.0f).onComplete([&] { completed = true; });
    SceneObject& other = world.createObject("Other");
    tweens().scale(other.transform(), 2.0f, 1.0f).onComplete([&] { completed = true; });
    world.step(10);
    world.destroy(object);
    tweens().cancel(other);
    EXPECT_FALSE(tweens().isTweening(other));
    world.step(120);
    EXPECT_FALSE(completed);
    EXPECT_EQ(tweens().count(), 0);
    EXPECT_TRUE(world.errors().empty());
}

TEST_F(TweensTest, ThrowingCallbackIsLoggedAndTheOthersCarryOn) {
    bool second = false;
    // Both tweens end on the same frame, with the throwing one started first, so the exception
    // must not stop the second callback.
    tweens().custom(object, 0.2f, [](float) {}).onComplete([] { throw std::runtime_error("kaput"); });
    tweens().custom(object, 0.2f, [](float) {}).onComplete([&] { second = true; });
    world.step(20);
    EXPECT_TRUE(second);
    ASSERT_EQ(world.errors().size(), 1u);
    EXPECT_THAT(world.errors()[0], HasSubstr("kaput"));
    EXPECT_THAT(world.errors()[0], HasSubstr("\"Box\""));
}

// An endless pulse down to 0.9 and back, each half 0.3 s, stopped by a flag at the end of a cycle.
class Pulse {
public:
    Pulse(Tweens& tweens, Transform& target) : tweens_(tweens), target_(target) {}
    // Starts one cycle, and the grow's callback calls it again for the next. The flag is read only
    // here, so clearing it mid-cycle lets the target return to 1.0 first. The callbacks capture
    // this, so the object must outlive its tweens.
    void start() {
        if (!pop) return;
        tweens_.scale(target_, 0.9f, 0.3f).ease(Ease::Linear).onComplete([this] {
            shrunk.push_back(target_.localScale().x);
            tweens_.scale(target_, 1.0f, 0.3f).ease(Ease::Linear).onComplete([this] {
                ++cycles;
                start();
            });
        });
    }
    bool pop = true;
    int cycles = 0;
    std::vector<float> shrunk;

private:
    Tweens& tweens_;
    Transform& target_;
};

TEST_F(TweensTest, CompletionCallbacksChainIntoAPulseThatStartsNextFrame) {
    Pulse pulse(tweens(), object.transform());
    pulse.start();
    world.step(18);  // 0.3 s: the shrink lands; the grow made in its callback waits a frame
    ASSERT_EQ(pulse.shrunk.size(), 1u);
    EXPECT_EQ(object.transform().localScale(), glm::vec3(0.9f));
    world.step();
    EXPECT_GT(object.transform().localScale().x, 0.9f);
    // A cycle takes 36 frames. 19 + 108 = 127 frames have now run, so the cycles ending at 36, 72
    // and 108 are counted and the fourth, due at 144, is under way.
    world.run(1.8);
    EXPECT_EQ(pulse.cycles, 3);
    pulse.pop = false;
    world.run(1.2);
    EXPECT_EQ(pulse.cycles, 4);
    EXPECT_EQ(object.transform().localScale(), glm::vec3(1));
    EXPECT_EQ(tweens().count(), 0);
}

}  // namespace
