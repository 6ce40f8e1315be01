/*
 * Runs the UI tweens and the UiFade component over stepped time and checks the values they write.
 * A table gives, for a kind of tween, how to start it and how to read its value, and one loop
 * checks the halfway point, the end and the completion callback. The fade test works from scene
 * data instead, and restarts the fade by switching its object off and on.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/engine/SceneObject.h"
#include "platform/core/scene/SceneManager.h"
#include "platform/frontend/ui/CanvasGroup.h"
#include "platform/frontend/ui/Image.h"
#include "platform/frontend/ui/RectTransform.h"
#include "platform/frontend/ui/UiTweens.h"
#include "support/TestWorld.h"

namespace platform {
namespace {

// The object carries the components of all the kinds, so a row of the table picks the one it needs
// and the setup stays the same.
TEST(UiTweens, EachKindRunsFromItsValueToTheTargetAndCompletes) {
    struct Kind {
        std::string name;
        // Must set the starting value before making the tween, which runs from whatever the value
        // is by then.
        std::function<Tween&(SceneObject&)> start;  // from 0.2 (or (0.2, 0.2)) to 1 over 1 s
        std::function<float(SceneObject&)> read;
    };
    const std::vector<Kind> kinds = {
        {"fill amount",
         [](SceneObject& o) -> Tween& {
             o.getComponent<Image>()->setFillAmount(.2f);
             return tweenFillAmount(*o.getComponent<Image>(), 1, 1);
         },
         [](SceneObject& o) { return o.getComponent<Image>()->fillAmount(); }},
        {"group alpha",
         [](SceneObject& o) -> Tween& {
             o.getComponent<CanvasGroup>()->setAlpha(.2f);
             return tweenAlpha(*o.getComponent<CanvasGroup>(), 1, 1);
         },
         [](SceneObject& o) { return o.getComponent<CanvasGroup>()->alpha(); }},
        {"image alpha",
         [](SceneObject& o) -> Tween& {
             o.getComponent<Image>()->color.a = .2f;
             return tweenAlpha(*o.getComponent<Image>(), 1, 1);
         },
         [](SceneObject& o) { return o.getComponent<Image>()->color.a; }},
        {"anchored position",
         [](SceneObject& o) -> Tween& {
             // Both coordinates start at 0.2 and head for 1, though just y is read back.
             o.getComponent<RectTransform>()->anchoredPosition = {.2f, .2f};
             return tweenAnchoredPosition(*o.getComponent<RectTransform>(), {1, 1}, 1);
         },
         [](SceneObject& o) { return o.getComponent<RectTransform>()->anchoredPosition.y; }},
    };
    for (const Kind& kind : kinds) {
        // A new world per kind starts again at the initial values, with no tween left over from
        // the row before.
        testing_support::TestWorld world;
        SceneObject& object = world.createObject("Bar");
        object.addComponent<RectTransform>();
        object.addComponent<Image>();
        object.addComponent<CanvasGroup>();
        bool completed = false;
        // Linear easing makes the halfway value easy to work out: 0.2 + 0.5 x 0.8 = 0.6.
        kind.start(object).ease(Ease::Linear).onComplete([&] { completed = true; });
        // Thirty steps are about half of the one-second tween. A single step moves the value by
        // roughly 0.013, so the tolerance of 0.02 allows for being one step off.
        world.step(30);
        EXPECT_NEAR(kind.read(object), .6f, .02f) << kind.name;
        EXPECT_FALSE(completed) << kind.name;
        // This makes 61 steps, one more than the second needs, so rounding in the summed time
        // cannot leave the tween just short of its end.
        world.step(31);
        EXPECT_FLOAT_EQ(kind.read(object), 1) << kind.name;
        EXPECT_TRUE(completed) << kind.name;
    }
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

// Shown, hidden halfway and shown again: every showing fades from the start.
TEST(UiFade, EveryShowingFadesItsGroupFromTheStart) {
    testing_support::TestWorld world;
    world.writeScene("Fade", R"({ "objects": [ { "name": "Black", "active": false, "components": [
        { "type": "CanvasGroup" }, { "type": "UiFade", "from": 0, "to": 0.8, "duration": 1 } ] } ] })");
    ASSERT_TRUE(world.scenes().loadNow("Fade")) << world.logText();
    SceneObject* black = nullptr;
    // The scene holds one object, so the first one visited is Black, which is still inactive at
    // this point.
    world.forEachObject([&](SceneObject& object) {
        black = &object;
        return false;
    });
    const auto& group = *black->getComponent<CanvasGroup>();
    black->setActive(true);
    // No step has run yet: activating the object has to put the alpha at "from" by itself, or the
    // old alpha would show for a frame.
    EXPECT_EQ(group.alpha(), 0);
    world.run(0.5);
    // The bounds keep clear of both ends, 0 and 0.8, and leave the shape of the curve open.
    const float halfway = group.alpha();
    EXPECT_GT(halfway, 0.1f);
    EXPECT_LT(halfway, 0.75f);
    // Off and on again within one frame, so the restart cannot rely on a step in between. The fade
    // must begin again at 0 rather than carry on from halfway.
    black->setActive(false);
    black->setActive(true);
    EXPECT_EQ(group.alpha(), 0);
    world.run(1.1);
    EXPECT_FLOAT_EQ(group.alpha(), 0.8f);
    EXPECT_TRUE(world.errors().empty()) << world.logText();
}

}  // namespace
}  // namespace platform
