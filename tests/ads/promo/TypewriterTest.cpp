/*
 * Checks two typing components frame by frame: TavrenAutoType, which is told what to type into a
 * label, and AutoType, which retypes its own label when its scene runs and can play a sound. Tests
 * step a world and compare the label's text with the frame it changed in, so the expected numbers
 * rest on 60 frames a second. Sounds are counted by an audio backend that plays nothing.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ads/promo/AutoType.h"
#include "ads/promo/TavrenAutoType.h"
#include "platform/services/audio/Audio.h"
#include "platform/core/engine/SceneObject.h"
#include "platform/core/scene/SceneManager.h"
#include "platform/frontend/ui/Text.h"
#include "support/TestWorld.h"

namespace ads {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing_support::TestWorld;

// The label's text after each change, with the frame it changed in (0: before any step).
struct Change {
    int frame;
    std::string text;
    friend bool operator==(const Change&, const Change&) = default;
};

// Text is compared once after each step, so several changes within one frame show up as a single
// entry. Entry 0 is the text before the first step.
std::vector<Change> watch(TestWorld& world, const platform::Text& label, int frames) {
    std::vector<Change> changes{{0, label.text}};
    for (int frame = 1; frame <= frames; ++frame) {
        world.step();
        if (label.text != changes.back().text) changes.push_back({frame, label.text});
    }
    return changes;
}

class TavrenTyping : public testing::Test {
protected:
    TavrenTyping() {
        platform::SceneObject& object = world.createObject("Promo");
        label = &object.addComponent<platform::Text>();
        label->text = "old";
        typer = &object.addComponent<TavrenAutoType>();
        // One frame passes before any typing, so the tests start from a component that has already
        // been through a step.
        world.step();
    }

    TestWorld world;
    platform::Text* label = nullptr;
    TavrenAutoType* typer = nullptr;
};

TEST_F(TavrenTyping, EachUnitComesAFramePlusThePauseAfterTheOneBefore) {
    struct Case {
        float letterPause;
        std::string text;
        std::vector<Change> expected;
    };
    // At 60 frames a second, 0.2 s is 12 frames; with the frame wait that makes 13.
    const std::vector<Case> cases = {
        {0.2f, "abc", {{0, "a"}, {13, "ab"}, {26, "abc"}}},
        {0, "ab", {{0, "a"}, {2, "ab"}}},
        {0.2f, "", {{0, ""}}},
        {0, "a\xF0\x9F\x98\x80", {{0, "a"}, {2, "a\xED\xA0\xBD"}, {4, "a\xF0\x9F\x98\x80"}}},
    };
    for (const Case& c : cases) {
        label->text = "old";
        typer->letterPause = c.letterPause;
        typer->typeText(*label, c.text);
        // Forty frames outlast the longest case, whose last letter comes in frame 26, so no typing
        // runs on into the next case.
        EXPECT_THAT(watch(world, *label, 40), ElementsAreArray(c.expected)) << "\"" << c.text << "\"";
    }
}

TEST_F(TavrenTyping, TextAddedMeanwhileStaysAndASecondCallInterleaves) {
    typer->letterPause = 0;
    typer->typeText(*label, "ab");
    // The first letter is set within the call, giving "aX"; the next is appended to whatever the
    // label then holds, giving "aXb".
    label->text += "X";
    world.step(4);
    EXPECT_EQ(label->text, "aXb");

    typer->typeText(*label, "12");
    // The second call replaces the "1" with "c" but does not cancel the first, which still appends
    // its "2" before "d" arrives.
    typer->typeText(*label, "cd");
    world.step(4);
    EXPECT_EQ(label->text, "c2d");
}

TEST_F(TavrenTyping, StopsWhereItGotWhenTheObjectIsDeactivated) {
    typer->letterPause = 0;
    typer->typeText(*label, "abcd");
    world.step(2);
    typer->sceneObject().setActive(false);
    // Eight frames would be enough for "c" and "d" at two frames each, so their absence shows that
    // typing ended.
    world.step(8);
    EXPECT_EQ(label->text, "ab");
}

// Counts what is played, so a test can see one clip per typed unit.
class CountingAudio : public platform::AudioBackend {
public:
    // The counter belongs to the fixture and is held by reference, because the backend itself is
    // handed over to the audio system.
    explicit CountingAudio(int& plays) : plays_(plays) {}
    void play(platform::VoiceId, std::shared_ptr<const platform::AudioClip>, bool, float) override { ++plays_; }
    void stop(platform::VoiceId) override {}
    bool isPlaying(platform::VoiceId) const override { return false; }
    void setPaused(bool) override {}
    void advance(double) override {}

private:
    int& plays_;
};

class AutoTyping : public testing::Test {
protected:
    AutoTyping() { world.system<platform::Audio>().useBackend(std::make_unique<CountingAudio>(plays)); }

    // `components` is spliced in after the Text entry's comma, so it must hold at least one
    // component.
    platform::Text& load(const std::string& components) {
        world.writeScene("Story", R"({ "objects": [ { "name": "Story", "components": [
            { "type": "Text", "text": "hey" }, )" +
                                      components + " ] } ] }");
        world.scenes().loadNow("Story");
        return *world.find("Story")->getComponent<platform::Text>();
    }

    TestWorld world;
    int plays = 0;
};

TEST_F(AutoTyping, RetypesItsLabelWithOneSoundPerUnitFromTheFirstFrame) {
    platform::Text& label = load(R"({ "type": "AudioSource" },
        { "type": "AutoType", "letterPause": 0.1, "sound": { "asset": "click" } })");
    EXPECT_EQ(label.text, "hey");
    world.step();
    EXPECT_EQ(label.text, "h");
    EXPECT_EQ(plays, 1);
    // At 60 frames a second 0.1 s is 6 frames, and the frame wait makes 7. The count restarts
    // after the step that typed "h", so the rest follow at 7 and 14.
    EXPECT_THAT(watch(world, label, 30), ElementsAre(Change{0, "h"}, Change{7, "he"}, Change{14, "hey"}));
    EXPECT_EQ(plays, 3);
    EXPECT_TRUE(world.errors().empty()) << world.logText();
}

TEST_F(AutoTyping, TypesSilentlyWithoutASoundAndSaysWhenTheSourceIsMissing) {
    platform::Text& silent = load(R"({ "type": "AutoType", "letterPause": 0 })");
    // The letters come in frames 1, 3 and 5, so six are enough for the whole word.
    world.step(6);
    EXPECT_EQ(silent.text, "hey");
    EXPECT_EQ(plays, 0);
    EXPECT_TRUE(world.errors().empty()) << world.logText();

    platform::Text& stuck = load(R"({ "type": "AutoType", "sound": { "asset": "click" } })");
    world.step(30);
    // The first letter is typed before the missing source is noticed; typing then ends, with one
    // error in thirty frames.
    EXPECT_EQ(stuck.text, "h");
    EXPECT_THAT(world.errors(), ElementsAre(HasSubstr("\"Story\" types with a sound but has no AudioSource")));
}

}  // namespace
}  // namespace ads
