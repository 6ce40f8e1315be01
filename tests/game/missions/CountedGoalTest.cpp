/*
 * An animated machine reports finished pieces through an animation event, and the tests follow
 * that count into the notice, the slider, the revealed pieces and the end of the level. The
 * fixture builds the clip in code, registers it as an asset and then loads a scene whose Animator
 * refers to it by name. One helper plays the clip once, which makes one count.
 */
#include <gtest/gtest.h>

#include <memory>

#include "MissionRig.h"
#include "platform/core/engine/SceneObject.h"
#include "platform/services/animation/AnimationClip.h"
#include "platform/services/animation/Animator.h"
#include "platform/core/engine/Assets.h"
#include "platform/frontend/ui/Slider.h"
#include "platform/frontend/ui/Text.h"

using missions_testing::MissionRig;
using namespace platform;

namespace {

// A machine whose one clip ends in an event that counts a piece of work, as the block machine's
// does: three runs are the job, and two pieces show what the first two made (more counts than
// pieces show nothing more).
class CountedGoalRun : public ::testing::Test, protected MissionRig {
protected:
    CountedGoalRun() {
        auto clip = std::make_shared<AnimationClip>();
        clip->name = "Make";
        clip->length = 1;
        // The event sits at time 1, the very end of the clip, so a run cut short counts nothing.
        clip->events.push_back({1, "Count", {}});
        world.assets().add("Make", clip);
        load(missions_testing::objects({missions_testing::controllerObjects(), R"(
            { "id": "made", "name": "Made", "components": [ { "type": "Slider", "maxValue": 3 } ] },
            { "name": "Notice", "components": [ { "type": "Text" }, { "type": "Notice" } ] },
            { "id": "first", "name": "First", "active": false }, { "id": "second", "name": "Second", "active": false },
            { "name": "Block", "components": [
                { "type": "Animator", "states": [ { "name": "Idle" }, { "name": "Make", "clip": { "asset": "Make" } } ] },
                { "type": "CountedGoal", "goal": 3, "progress": { "ref": "made" },
                  "pieces": [ { "ref": "first" }, { "ref": "second" } ] } ] })"}));
    }
    void makeOne() {
        component<Animator>("Block").play("Make");
        // The extra tenth of a second carries playback past the event at 1 s.
        world.run(1.1);
    }
};

TEST_F(CountedGoalRun, TheGoalthCountCompletesTheLevelAfterTheDelayAndLaterCountsNothingMore) {
    makeOne();
    makeOne();
    EXPECT_EQ(said("Block 2 of 3"), 1);
    EXPECT_EQ(component<Text>("Notice").text, "Block 2 of 3");
    EXPECT_EQ(component<Slider>("Made").value(), 2);
    EXPECT_TRUE(shown("First") && shown("Second")) << "each count shows what it made";
    // This wait is longer than the 2 s delay, so a report started too early would have appeared.
    world.run(3);
    EXPECT_EQ(said("Level Complete"), 0) << "two of three";

    makeOne();
    // About 0.1 s had already passed since the count when makeOne returned, so this reaches 1.9 s
    // and the next 0.2 s crosses the 2 s delay.
    world.run(1.8);
    EXPECT_EQ(said("Level Complete"), 0) << "2 s after the third, not yet";
    world.run(0.2);
    EXPECT_EQ(said("Level Complete"), 1);
    makeOne();
    world.run(3);
    EXPECT_EQ(said("Block 4 of 3"), 1);
    EXPECT_EQ(said("Level Complete Fun"), 1) << "one report, past the goal none";
    EXPECT_TRUE(world.errors().empty()) << world.logText();
}

}  // namespace
