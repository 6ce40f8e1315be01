/*
 * Checks clips, the Animation component that plays them and the Animator state machine that
 * switches between them. The fixture registers a small set of clips and a Listener whose methods
 * the clip events call by name; the tests then step the world and compare poses, event times and
 * states. The remaining tests feed faulty clip files and state lists to the loaders and check that
 * the message leads to the faulty place.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/engine/SceneObject.h"
#include "platform/core/time/GameClock.h"
#include "platform/services/animation/Animation.h"
#include "platform/services/animation/AnimationClip.h"
#include "platform/services/animation/AnimationClips.h"
#include "platform/services/animation/Animator.h"
#include "platform/core/engine/Assets.h"
#include "platform/core/scene/SceneManager.h"
#include "platform/core/engine/TypeRegistry.h"
#include "support/TestWorld.h"

using namespace platform;
using testing::ElementsAre;
using testing::HasSubstr;
using testing_support::TestWorld;

namespace {

// Receives the clip events. It keeps the clock time of OnButton calls and a running sum of Count
// arguments, so a test can tell both when and how often events fired.
class Listener : public Behaviour {
public:
    // Clip events name their method as text, so a method has to be registered here under that name
    // before an event can reach it.
    static void describe(TypeBuilder<Listener>& type) {
        type.method("OnButton", &Listener::OnButton).method("Count", &Listener::Count);
    }
    void OnButton() { times.push_back(clock().time()); }
    void Count(int amount) { counted += amount; }
    std::vector<double> times;
    int counted = 0;
};

class AnimationTest : public ::testing::Test {
protected:
    AnimationTest() {
        world.types().add<Listener>("Listener");
        // Keys are [time, value] pairs. A single number for scale stands for all three axes: "Up"
        // ends at 2 and the test below expects vec3(2). "Silent" has no keys and gets its length
        // from the "length" member.
        addAnimationClips(world.assets(), nlohmann::json::parse(R"({"clips": {
            "Drive": {"position": [[0, [0, 0, 0]], [2, [0, 0, 10]]],
                      "events": [{"time": 1, "method": "OnButton"}, {"time": 2, "method": "Count", "argument": 3}]},
            "Silent": {"length": 0.5, "events": [{"time": 0.25, "method": "Nobody"}]},
            "Up": {"scale": [[0, 1], [1, 2]]}}})"),
                          "test clips");
    }
    std::shared_ptr<AnimationClip> clip(const char* name) { return world.assets().find<AnimationClip>(name); }
    TestWorld world;
};

TEST_F(AnimationTest, ClipPosesItsObjectAndCallsEventsAtTheirTimes) {
    SceneObject& truck = world.createObject("Truck");
    auto& listener = truck.addComponent<Listener>();
    auto& animation = truck.addComponent<Animation>();
    animation.clip = clip("Drive");
    animation.play();
    world.step(60);
    // 60 steps make one second, half of the 2 s move from z 0 to 10, so z is 5.
    EXPECT_NEAR(truck.transform().localPosition().z, 5, 1e-4);
    ASSERT_EQ(listener.times.size(), 1u);
    EXPECT_NEAR(listener.times[0], 1.0, 1e-6);
    world.step(60);
    EXPECT_FALSE(animation.isPlaying());
    EXPECT_EQ(truck.transform().localPosition(), glm::vec3(0, 0, 10));
    EXPECT_EQ(listener.counted, 3);

    animation.wrapMode = WrapMode::Loop;
    animation.play();
    // 4.5 s is two whole rounds of the 2 s clip and half a second more. OnButton fires twice more,
    // 1 + 2 = 3 times, and Count adds 3 twice more, 3 + 6 = 9.
    world.run(4.5);
    EXPECT_TRUE(animation.isPlaying("Drive"));
    EXPECT_EQ(listener.times.size(), 3u);
    EXPECT_EQ(listener.counted, 9);
    EXPECT_TRUE(world.errors().empty());
}

TEST_F(AnimationTest, PlayingTheSameClipGoesOnAndAnUnknownNameIsAnError) {
    SceneObject& worker = world.createObject("Worker");
    auto& animation = worker.addComponent<Animation>();
    animation.clips = {clip("Up"), clip("Silent")};
    animation.play("Up");
    world.step(30);
    // Playing the clip that is already running must not rewind it. The two halves add up to one
    // second and scale 2, while a restart here would end at 1.5.
    animation.play("Up");
    world.step(30);
    EXPECT_EQ(worker.transform().localScale(), glm::vec3(2));
    EXPECT_THROW(animation.play("Walk"), std::invalid_argument);
    animation.play("Silent");
    // Half a second passes the event at 0.25 s. The worker has no component with a method
    // "Nobody", which is logged as one error and does not throw.
    world.step(30);
    ASSERT_EQ(world.errors().size(), 1u);
    EXPECT_THAT(world.errors()[0], HasSubstr("animation event 'Nobody' at 0.25 s of clip 'Silent' on \"Worker\""));
}

TEST_F(AnimationTest, BadClipFilesNameTheClipAndTheMember) {
    struct Case {
        const char* json;
        const char* message;
    };
    // The "f" passed as the source name must open the message, followed by the clip, the member
    // and the index of the key or event. In the fourth case the length of 1 is too short for an
    // event at 2, and the message blames the length.
    for (const Case& c : {
             Case{R"({"clips": {"A": {"speed": 1}}})", "f: clip 'A': speed: unknown member"},
             Case{R"({"clips": {"A": {"position": [[1, 0], [0.5, 1]]}}})", "f: clip 'A': position: key 1: time 0.5 comes before"},
             Case{R"({"clips": {"A": {"scale": [[0, [1, 2]]]}}})", "f: clip 'A': scale: key 0: expected [x, y, z]"},
             Case{R"({"clips": {"A": {"length": 1, "events": [{"time": 2, "method": "X"}]}}})", "f: clip 'A': length: must be at least"},
             Case{R"({"clips": {"A": {"events": [{"time": 1}]}}})", "f: clip 'A': events: event 0: expected"},
             Case{R"({"animations": {}})", "f: expected {\"clips\""},
         }) {
        Assets assets;
        try {
            addAnimationClips(assets, nlohmann::json::parse(c.json), "f");
            // Reached only if the faulty file was accepted without an exception.
            ADD_FAILURE() << c.json;
        } catch (const AnimationClipError& error) {
            EXPECT_THAT(error.what(), HasSubstr(c.message));
        }
    }
}

TEST_F(AnimationTest, TheGamesClipFileLoads) {
    Assets assets;
    loadAnimationClips(assets, CS_TEST_ASSETS_DIR "/animations.json");
    EXPECT_TRUE(assets.find<AnimationClip>("FadInOutScreen"));
}

TEST_F(AnimationTest, AnimatorFollowsItsBoolParameters) {
    world.assets().add<AnimationClip>("Idle", clip("Up"));
    // The transition out of "Idle" waits for the bool "part1". The one out of "Part1" has no
    // condition and is taken when its clip has ended.
    world.writeScene("Yard", R"({"scene": "Yard", "objects": [{"name": "Truck", "components": [
        {"type": "Listener"},
        {"type": "Animator", "parameters": ["horn"], "states": [
            {"name": "Idle", "clip": {"asset": "Up"}, "loop": true, "transitions": [{"to": "Part1", "when": "part1"}]},
            {"name": "Part1", "clip": {"asset": "Drive"}, "transitions": [{"to": "Parked"}]},
            {"name": "Parked"}]}]}]})");
    ASSERT_TRUE(world.scenes().loadNow("Yard"));
    auto* animator = world.find("Truck")->getComponent<Animator>();
    world.step(10);
    EXPECT_EQ(animator->currentState(), "Idle");
    animator->setBool("part1", true);
    world.step();
    EXPECT_EQ(animator->currentState(), "Part1");
    // Drive lasts 2 s, so 2.1 s is enough to finish it and move on to "Parked", passing the
    // OnButton event at 1 s once.
    world.run(2.1);
    EXPECT_EQ(animator->currentState(), "Parked");
    EXPECT_EQ(world.find("Truck")->getComponent<Listener>()->times.size(), 1u);
    // "part1" could be set although "parameters" lists just "horn", because a transition uses it.
    // "part2" appears in neither place and is refused.
    EXPECT_THROW(animator->setBool("part2", true), std::invalid_argument);
    animator->play("Idle");
    EXPECT_EQ(animator->currentState(), "Idle");
    // Switching the component off and on keeps the state. No frame runs after play(), so these
    // checks see the direct effect of the calls.
    animator->setEnabled(false);
    animator->setEnabled(true);
    EXPECT_EQ(animator->currentState(), "Idle");
}

TEST_F(AnimationTest, AnimatorStatesAreCheckedAtLoad) {
    struct Case {
        const char* states;
        const char* message;
    };
    for (const Case& c : {Case{R"([{"name": "A", "transitions": [{"to": "B"}]}])", "state 0: transition 0: leads to \"B\""},
                          Case{R"([{"name": "A"}, {"name": "A"}])", "state 1: the name \"A\" is used twice"},
                          Case{R"([{"name": "A", "clip": {"asset": "Nope"}}])", "state 0: no asset named \"Nope\""},
                          Case{R"([])", "expected a list of states"}}) {
        world.writeScene("Bad", std::string(R"({"scene": "Bad", "objects": [{"name": "T", "components": [
            {"type": "Animator", "states": )") + c.states + "}]}]}");
        EXPECT_FALSE(world.scenes().loadNow("Bad"));
        // The world is shared by the cases and its errors pile up, so the newest one is compared
        // instead of the count.
        ASSERT_FALSE(world.errors().empty());
        EXPECT_THAT(world.errors().back(), HasSubstr(c.message));
        EXPECT_THAT(world.errors().back(), HasSubstr("states"));
    }
}

}  // namespace
