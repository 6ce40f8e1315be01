/*
 * Checks the cue a player action gives: a sound, something to see and a rumble. A rig builds a
 * small scene, swaps in a recording sound backend and a recording rumble output, and sends cues
 * through ActionFeedback with one job as the origin. The tests then step the world and read back
 * the recorded names and rumbles and the state of the item. Further tests cover the score, two
 * cues in one frame and a sound chosen by the caller.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "game/flow/ActionFeedback.h"
#include "game/flow/LevelScore.h"
#include "platform/core/engine/Assets.h"
#include "platform/core/engine/Behaviour.h"
#include "platform/core/engine/SceneObject.h"
#include "platform/core/scene/SceneManager.h"
#include "platform/frontend/particles/ParticleSystem.h"
#include "platform/frontend/ui/Image.h"
#include "platform/services/audio/Audio.h"
#include "platform/services/audio/AudioClip.h"
#include "platform/services/input/Input.h"
#include "support/FeltRumbles.h"
#include "support/HeardSounds.h"
#include "support/TestWorld.h"

using namespace platform;
using game::ActionFeedback;
using game::PlayerAction;
using testing_support::TestWorld;

namespace {

// The behaviour that decides; its object sounds the cue.
class Decider : public Behaviour {};

// A brick in the world, an icon on screen, and a job that decides about them.
class FeedbackRig {
public:
    // The raw pointer is taken before ownership moves to Audio, so heard stays usable as long as
    // Audio keeps this backend.
    FeedbackRig() {
        auto sounds = std::make_unique<testing_support::HeardSounds>();
        heard = sounds.get();
        world.system<Audio>().useBackend(std::move(sounds));
        world.system<Input>().setRumbleOutput(&pad);
        world.writeScene("Yard", R"({ "objects": [
            { "name": "Job" },
            { "name": "Brick", "position": [2, 1, 0] },
            { "name": "Canvas", "components": [ { "type": "Canvas" } ], "children": [
                { "name": "Icon", "components": [ { "type": "RectTransform", "sizeDelta": [100, 100] },
                                                  { "type": "Image", "color": [0.2, 0.4, 0.6, 1] } ] } ] } ] })");
        EXPECT_TRUE(world.scenes().loadNow("Yard")) << world.logText();
        world.step();
        job = &world.find("Job")->addComponent<Decider>();
    }

    // The result of find is dereferenced at once, so the path must name an active object of the
    // scene.
    SceneObject& item(const char* path) { return *world.find(path); }
    void cue(PlayerAction action, const char* path) { ActionFeedback::cue(action, *job, item(path)); }

    // Declared before world, and so destroyed after it: Input is given a pointer to this member.
    testing_support::FeltRumbles pad;
    TestWorld world;
    testing_support::HeardSounds* heard = nullptr;
    Decider* job = nullptr;
};

// The two looks at one cue: the first must find the effect under way, the second must find it gone
// without a trace.
struct Seen {
    std::function<void(FeedbackRig&)> during;  // a tenth of a second in
    std::function<void(FeedbackRig&)> after;   // a second later
};

// The count is captured by value because the lambda runs long after this call has returned.
Seen dust(size_t particles) {
    return {[particles](FeedbackRig& rig) {
                SceneObject* puff = rig.world.find("Dust");
                ASSERT_TRUE(puff) << "a puff of dust";
                const auto& thrown = puff->getComponent<ParticleSystem>()->particles();
                EXPECT_EQ(thrown.size(), particles);
                // The brick stands at y = 1, so a particle above 1 has moved up from its centre.
                for (const Particle& particle : thrown) EXPECT_GT(particle.position.y, 1) << "thrown up from the item";
            },
            [](FeedbackRig& rig) { EXPECT_FALSE(rig.world.find("Dust")) << "gone when it settles"; }};
}

// Captures the bare pointer, which is fine for the string literals passed in the table. The later
// check is exact: the scale must be set back to 1, not just come near it.
Seen swell(const char* path) {
    return {[path](FeedbackRig& rig) { EXPECT_GT(rig.item(path).transform().localScale().x, 1.05f); },
            [path](FeedbackRig& rig) { EXPECT_EQ(rig.item(path).transform().localScale(), glm::vec3(1)); }};
}

TEST(ActionFeedbackCue, EachKindIsHeardSeenAndFelt) {
    struct Case {
        PlayerAction action;
        const char* item;
        const char* sound;
        Seen seen;
    };
    const std::vector<Case> cases = {
        {PlayerAction::Accepted, "Brick", "placed", dust(24)},
        {PlayerAction::Released, "Brick", "putDown", dust(8)},
        {PlayerAction::Picked, "Brick", "pickUp", swell("Brick")},
        {PlayerAction::Picked, "Canvas/Icon", "pickUp", swell("Canvas/Icon")},
        {PlayerAction::Refused, "Brick", "refused",
         {[](FeedbackRig& rig) {
              // glm::angle gives radians, hence the conversion before comparing with 3 degrees.
              EXPECT_GT(glm::degrees(glm::angle(rig.item("Brick").transform().localRotation())), 3) << "shaken";
          },
          [](FeedbackRig& rig) { EXPECT_EQ(rig.item("Brick").transform().localRotation(), glm::quat(1, 0, 0, 0)); }}},
        {PlayerAction::Refused, "Canvas/Icon", "refused",
         {[](FeedbackRig& rig) {
              // The icon starts at red 0.2 and blue 0.6, so more than 0.5 red together with less
              // than 0.6 blue shows a shift towards red and not a general brightening.
              const Color tint = rig.item("Canvas/Icon").getComponent<Image>()->color;
              EXPECT_GT(tint.r, 0.5f) << "flashed red";
              EXPECT_LT(tint.b, 0.6f);
          },
          [](FeedbackRig& rig) {
              // Exact equality again: the flash has to restore the scene's own colour, not white
              // or a rounded neighbour.
              EXPECT_EQ(rig.item("Canvas/Icon").getComponent<Image>()->color, (Color{0.2f, 0.4f, 0.6f, 1}));
          }}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.sound) + " on " + c.item);
        // A new rig for each case starts with empty recordings, so one sound and one rumble can be
        // expected exactly.
        FeedbackRig rig;
        rig.cue(c.action, c.item);
        EXPECT_EQ(rig.heard->names, std::vector<std::string>{c.sound});
        ASSERT_EQ(rig.pad.felt.size(), 1u);
        EXPECT_GT(rig.pad.felt[0].seconds, 0);
        // The effect is looked at 0.1 s after the cue and again at about 1.1 s, so it must be
        // visible early and over by then.
        rig.world.run(0.1);
        c.seen.during(rig);
        rig.world.run(1);
        c.seen.after(rig);
        EXPECT_TRUE(rig.world.errors().empty()) << rig.world.logText();
    }
}

// Felt apart without looking: longer and heavier than any other cue.
TEST(ActionFeedbackCue, ARefusalRumblesLongestAndHeaviest) {
    FeedbackRig rig;
    for (PlayerAction action : {PlayerAction::Accepted, PlayerAction::Picked, PlayerAction::Released}) {
        rig.cue(action, "Brick");
        // The step gives each cue a frame of its own. Without it the release would follow the
        // acceptance of the same brick in one frame and be dropped.
        rig.world.step();
    }
    rig.cue(PlayerAction::Refused, "Brick");
    ASSERT_EQ(rig.pad.felt.size(), 4u);
    // Rumbles are recorded in the order of the cues, so 0 to 2 are the other actions and 3 is the
    // refusal.
    for (size_t other = 0; other < 3; ++other) {
        EXPECT_GT(rig.pad.felt[3].seconds, rig.pad.felt[other].seconds);
        EXPECT_GT(rig.pad.felt[3].low, rig.pad.felt[other].low);
    }
}

TEST(ActionFeedbackCue, OnlyARefusalCostsTheLevelAStar) {
    FeedbackRig rig;
    // The score sits on the same object as the deciding job, which is the origin handed to each
    // cue.
    const game::LevelScore& score = rig.world.find("Job")->addComponent<game::LevelScore>();
    rig.world.step();
    for (PlayerAction action : {PlayerAction::Accepted, PlayerAction::Picked, PlayerAction::Released,
                                PlayerAction::Refused}) {
        rig.cue(action, "Brick");
        rig.world.step();
    }
    // Four cues went out and one was a refusal, so a count of 1 shows that the other three cost
    // nothing.
    EXPECT_EQ(score.mistakes(), 1);
}

// A placement lets go of the hook in the frame it takes the load: one cue, the placing.
TEST(ActionFeedbackCue, AnItemsAcceptanceIsTheNewsOfItsFrame) {
    FeedbackRig rig;
    rig.cue(PlayerAction::Accepted, "Brick");
    rig.cue(PlayerAction::Released, "Brick");
    // Same frame and same action as the dropped release, but on another item, so it must be heard.
    rig.cue(PlayerAction::Released, "Canvas/Icon");
    EXPECT_EQ(rig.heard->names, (std::vector<std::string>{"placed", "putDown"})) << "another item is news of its own";
    rig.world.step();
    rig.cue(PlayerAction::Released, "Brick");
    EXPECT_EQ(rig.heard->names, (std::vector<std::string>{"placed", "putDown", "putDown"})) << "a later release is";
    // Four cues were sent and three felt: the dropped release gives no rumble either.
    EXPECT_EQ(rig.pad.felt.size(), 3u);
}

// A level that names its own sound for a placement keeps the rest of the cue.
TEST(ActionFeedbackCue, ASoundTheSceneNamesReplacesTheKindsOwn) {
    FeedbackRig rig;
    // Calls accepted directly, since the clip is an extra argument that the rig's cue helper does
    // not pass.
    ActionFeedback::accepted(*rig.job, rig.item("Brick"), rig.world.assets().find<AudioClip>("beep"));
    EXPECT_EQ(rig.heard->names, std::vector<std::string>{"beep"});
    EXPECT_TRUE(rig.world.find("Dust"));
    EXPECT_EQ(rig.pad.felt.size(), 1u);
}

}  // namespace
