/*
 * Plays the credits sequence on a small scene and checks what is visible, how far the text has
 * scrolled and how large the blink has grown at chosen times. The scene is put together from JSON
 * fragments, so a test can vary the names or leave pieces out. Time moves by whole frames of the
 * test world, and the expected moments are counted from the first frame. The last test builds
 * broken variants and looks for the error each one logs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "platform/core/time/GameClock.h"
#include "platform/services/animation/AnimationClip.h"
#include "platform/core/engine/Assets.h"
#include "platform/core/engine/SceneObject.h"
#include "platform/core/scene/SceneManager.h"
#include "platform/frontend/ui/RectTransform.h"
#include "platform/frontend/ui/Text.h"
#include "support/TestWorld.h"

using namespace platform;
using testing_support::TestWorld;

namespace {

// The credits object as the delivery job shows it: block (with the scrolling text), blink
// effect and final screen, in that order, all hidden until the sequence shows them.
const std::string Labels = R"(
    { "name": "Dev", "components": [ { "type": "Text", "text": "placeholder" } ] },
    { "name": "Artist", "components": [ { "type": "Text", "text": "placeholder" } ] },
    { "name": "Qa", "components": [ { "type": "Text", "text": "placeholder" } ] },
    { "name": "Cto", "components": [ { "type": "Text", "text": "placeholder" } ] },)";
// Has no trailing comma, because it closes the component's fields. Whatever is put before it must
// end with one.
const std::string LabelRefs = R"("develperName": { "path": "Dev" }, "CGArtistName": { "path": "Artist" },
    "QAEngineerName": { "path": "Qa" }, "CTOName": { "path": "Cto" })";
// The order matters as the sequence picks these children by index. The scroll starts at y = 300,
// and its x of 5 is there to show that x is left alone.
const std::string Children = R"("children": [
    { "name": "Block", "active": false, "children": [
        { "name": "Scroll", "components": [ { "type": "RectTransform", "anchoredPosition": [5, 300] } ] } ] },
    { "name": "Blink", "active": false,
      "components": [ { "type": "Animation", "clip": { "asset": "FadInOutScreen" }, "playAutomatically": false } ] },
    { "name": "Final", "active": false } ])";

class CreditsRun : public ::testing::Test {
protected:
    // The clip must be in the assets before the load, because the Blink object refers to it by
    // name.
    CreditsRun() {
        auto clip = std::make_shared<AnimationClip>();
        clip->name = "FadInOutScreen";
        clip->length = 1;
        world.assets().add("FadInOutScreen", clip);
    }
    // The names argument is a raw piece of JSON placed in front of the label references: either
    // empty or a list of fields ending in a comma.
    void load(const std::string& names, const std::string& children = Children) {
        world.writeScene("Credits", R"({ "objects": [ )" + Labels + R"(
            { "name": "Credits", "components": [ { "type": "Credits", )" + names + LabelRefs + " } ], " +
                                        children + " } ] }");
        ASSERT_TRUE(world.scenes().loadNow("Credits")) << world.logText();
    }
    // Steps until the clock reaches the given time, so it can end up to a frame late. It cannot go
    // back, and it needs a running clock: at time scale 0 the loop would not end.
    void runTo(double gameTime) {
        while (world.clock().time() < gameTime) world.step();
    }
    // find() sees active objects only, and most of these start hidden.
    SceneObject& child(const std::string& path) {
        Transform* at = &world.find("Credits")->transform();
        for (size_t from = 0; from < path.size();) {
            // For "Block/Scroll" the first round takes 0 to 5, "Block", and goes on from 6. The
            // second finds no slash, so min turns npos into the size 12, takes "Scroll" and leaves
            // from at 13, which ends the loop.
            const size_t end = std::min(path.find('/', from), path.size());
            const std::string name = path.substr(from, end - from);
            // The found child is dereferenced directly, so each part of the path has to exist.
            at = *std::find_if(at->children().begin(), at->children().end(),
                               [&](Transform* c) { return c->sceneObject().name() == name; });
            from = end + 1;
        }
        return at->sceneObject();
    }
    bool shown(const std::string& path) { return child(path).activeInHierarchy(); }
    float scrollY() { return child("Block/Scroll").getComponent<RectTransform>()->anchoredPosition.y; }
    float blinkScale() { return child("Blink").transform().localScale().x; }
    std::string label(const std::string& name) { return world.find(name)->getComponent<Text>()->text; }

    TestWorld world;
};

TEST_F(CreditsRun, FollowsItsTimelineFromTheFirstFrame) {
    load(R"("developer": "Ana", "graphicArtist": "Ben", "QAEngineer": "Cy", "CTO": "Dee", )");
    world.step();
    EXPECT_EQ(label("Dev") + label("Artist") + label("Qa") + label("Cto"), "AnaBenCyDee");
    // Times are from the first frame, which ran at 1/60 s.
    const double start = TestWorld::frameTime;
    struct Moment {
        double at;
        bool blink, block, scroll, final;  // scroll: the text's own flag, hidden at the end
    };
    // Each change is bracketed 0.05 s before and after, which is three frames at 1/60 s. The first
    // blink, due at 0.5, is looked for at 0.45 and 0.55. The rows must stay in ascending order
    // because runTo moves forward only.
    const Moment moments[] = {
        {0.45, false, false, true, false},  //
        {0.55, true, false, true, false},   // first blink
        {2.95, true, false, true, false},   //
        {3.05, true, true, true, false},     // text starts scrolling
        {5.45, true, true, true, false},     //
        {5.55, false, true, true, false},    // first blink hidden
        {12.95, false, true, true, false},   //
        {13.05, true, true, true, false},    // text at its end, second blink
        {14.95, true, true, true, false},    //
        {15.05, true, false, false, true},   // final screen
        {17.95, true, false, false, true},   //
        {18.05, false, false, false, true},  // second blink hidden
    };
    for (const Moment& moment : moments) {
        runTo(start + moment.at);
        SCOPED_TRACE(moment.at);
        EXPECT_EQ(shown("Blink"), moment.blink);
        EXPECT_EQ(shown("Block"), moment.block);
        // Uses the object's own flag, since under a hidden block shown would be false either way.
        // In the first rows the block is hidden while the text's flag is still true.
        EXPECT_EQ(child("Block/Scroll").activeSelf(), moment.scroll);
        EXPECT_EQ(shown("Final"), moment.final);
    }
    EXPECT_EQ(blinkScale(), 2.0f) << "the second blink starts from the first one's scale";
    EXPECT_EQ(scrollY(), -972.0f);
    EXPECT_TRUE(world.errors().empty()) << world.logText();
    // Runs well past the last step to show that the sequence neither repeats nor hides the final
    // screen.
    world.run(10);
    EXPECT_FALSE(shown("Blink"));
    EXPECT_TRUE(shown("Final"));
}

TEST_F(CreditsRun, TheBlinkGrowsEasedAndTheTextScrollsAtAnEvenPace) {
    load("");
    const double start = TestWorld::frameTime;
    // The blink begins at 0.5 s, so this is 2.5 s into it. Eased out, the progress is 1 - 0.5 *
    // 0.5 = 0.75, and a scale growing from 1 to 2 stands at 1.75.
    runTo(start + 0.5 + 2.5);
    // Halfway through the blink's five seconds, eased out: three quarters of the way to 2.
    EXPECT_NEAR(blinkScale(), 1.75f, 0.01f);
    // The scroll runs from 3 s to 13 s, so 8 s is its middle: 300 - 636 = -336. Ten seconds are
    // 600 frames of 2.12 units each, and the tolerance is two of them.
    runTo(start + 3 + 5);
    // Halfway through the ten-second scroll from 300 to -972, give or take a frame's worth.
    EXPECT_NEAR(scrollY(), 300 - 1272 / 2.0f, 1272 / 600.0f * 2);
    EXPECT_EQ(child("Block/Scroll").getComponent<RectTransform>()->anchoredPosition.x, 5.0f);
}

TEST_F(CreditsRun, EmptyNamesClearTheLabels) {
    // No name fields are given at all, yet the labels must lose the "placeholder" text they start
    // with.
    load("");
    world.step();
    EXPECT_EQ(label("Dev") + label("Artist") + label("Qa") + label("Cto"), "");
}

TEST_F(CreditsRun, NothingAdvancesWhileTheClockIsFrozen) {
    load("");
    world.clock().setTimeScale(0);
    // Thirty seconds is longer than the whole sequence, so a step that ignored the time scale
    // would show up here.
    world.run(30);
    EXPECT_FALSE(shown("Blink"));
    EXPECT_FALSE(shown("Block"));
    EXPECT_FALSE(shown("Final"));
    EXPECT_EQ(scrollY(), 300.0f);

    world.clock().setTimeScale(1);
    // The first blink is due at 0.5 s of game time, so 0.6 s after the clock starts again it must
    // be visible.
    runTo(world.clock().time() + 0.6);
    EXPECT_TRUE(shown("Blink")) << "the sequence resumes where it stood";
}

TEST(Credits, MissingPiecesEndTheirStepWithAnErrorLine) {
    struct Case {
        std::string name, children, error;
        double after;
    };
    // Each case lacks one piece, and its last number is how long to run before looking for the
    // error. The first blink comes at 0.5 s, so 1 s covers it, while the text starts to scroll at
    // 3 s and needs 4.
    const Case cases[] = {
        {"two children only", R"("children": [ { "name": "Block", "children": [ { "name": "Scroll" } ] }, { "name": "Blink" } ])",
         "error: Credits.onFirstFrame on \"Credits\": \"Credits\" has no child at index 2", 1},
        {"blink without animation", R"("children": [ { "name": "Block", "children": [ { "name": "Scroll" } ] },
            { "name": "Blink", "active": false }, { "name": "Final" } ])",
         "error: Credits.BlinkingScreen on \"Credits\": \"Credits/Blink\" has no Animation", 1},
        {"text without rect", R"("children": [ { "name": "Block", "active": false, "children": [ { "name": "Scroll" } ] },
            { "name": "Blink", "active": false, "components": [ { "type": "Animation" } ] }, { "name": "Final" } ])",
         "error: Credits.AnimateTextPart on \"Credits\": \"Credits/Block/Scroll\" has no RectTransform", 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A world per case keeps the log of one case from satisfying the next.
        TestWorld fresh;
        fresh.writeScene("Credits", R"({ "objects": [ )" + Labels + R"(
            { "name": "Credits", "components": [ { "type": "Credits", )" + LabelRefs + " } ], " + c.children + " } ] }");
        ASSERT_TRUE(fresh.scenes().loadNow("Credits")) << fresh.logText();
        fresh.run(c.after);
        EXPECT_TRUE(fresh.logText().find(c.error) != std::string::npos) << fresh.logText();
    }
}

}  // namespace
