/*
 * Checks the layout arithmetic of RectTransform, the order in which canvases are listed, and the
 * limits on widget values. The layout tests build a canvas with a chain of nested elements, then
 * compare screen rectangles worked out by hand, at 1280x720 and at twice that size. The canvas
 * tests read the active list from Ui while canvases are enabled, nested and moved. The value tests
 * cover clamping, and group alphas multiplied up through the parents.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/engine/SceneObject.h"
#include "platform/services/device/Device.h"
#include "platform/frontend/ui/Canvas.h"
#include "platform/frontend/ui/CanvasGroup.h"
#include "platform/frontend/ui/Image.h"
#include "platform/frontend/ui/RectTransform.h"
#include "platform/frontend/ui/Slider.h"
#include "platform/frontend/ui/Ui.h"
#include "support/TestWorld.h"

namespace platform {
namespace {

using testing::ElementsAre;

// Filled by position in the tables, so the order of the fields matters. Coordinates start at the
// top left and y grows downwards.
struct RectLayout {
    glm::vec2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
};

// The second screen is twice the first in both directions, so the second rectangle is the first
// with all four numbers doubled.
struct LayoutCase {
    std::string name;
    std::vector<RectLayout> chain;  // from the canvas's child down to the element measured
    Rect at1280x720;
    Rect at2560x1440;
};

// Nests the elements, each link becoming the parent of the next, and returns the innermost. The
// chain must hold at least one link, as the result is read through a pointer that is null until
// then.
RectTransform& addChain(testing_support::TestWorld& world, const std::vector<RectLayout>& chain) {
    SceneObject& canvas = world.createObject("Canvas");
    canvas.addComponent<Canvas>();
    Transform* parent = &canvas.transform();
    RectTransform* last = nullptr;
    for (const RectLayout& link : chain) {
        SceneObject& object = world.createObject("Element", parent);
        last = &object.addComponent<RectTransform>();
        last->anchorMin = link.anchorMin;
        last->anchorMax = link.anchorMax;
        last->pivot = link.pivot;
        last->sizeDelta = link.sizeDelta;
        last->anchoredPosition = link.anchoredPosition;
        parent = &object.transform();
    }
    return *last;
}

TEST(UiLayout, AnchorsPivotAndSizeFollowTheScreen) {
    // At 1280x720 its bottom right corner sits at (1270, 710), so it covers 400x200 from (870,
    // 510). The band inside it is anchored to the line halfway down, y = 610; moved 25 down and 50
    // high about its middle, it runs from 610 to 660.
    const RectLayout bottomRightPanel{{1, 1}, {1, 1}, {1, 1}, {400, 200}, {-10, -10}};
    // Between equal anchors sizeDelta is the size itself; between stretched ones it is added to
    // the anchored span. The margin case shows this: 1280 - 20 = 1260 and 720 - 40 = 680, which a
    // centred pivot places at (10, 20).
    const std::vector<LayoutCase> cases = {
        {"centred",
         {{{.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {200, 100}, {0, 0}}},
         {540, 310, 200, 100},
         {1080, 620, 400, 200}},
        {"top left, offset", {{{0, 0}, {0, 0}, {0, 0}, {100, 50}, {10, 20}}}, {10, 20, 100, 50}, {20, 40, 200, 100}},
        {"stretched with a margin",
         {{{0, 0}, {1, 1}, {.5f, .5f}, {-20, -40}, {0, 0}}},
         {10, 20, 1260, 680},
         {20, 40, 2520, 1360}},
        {"a band inside a corner panel",
         {bottomRightPanel, {{0, .5f}, {1, .5f}, {.5f, .5f}, {0, 50}, {0, 25}}},
         {870, 610, 400, 50},
         {1740, 1220, 800, 100}},
    };
    for (const LayoutCase& layout : cases) {
        testing_support::TestWorld world;
        RectTransform& element = addChain(world, layout.chain);
        EXPECT_EQ(element.screenRect(), layout.at1280x720) << layout.name;
        // The same element is read again with no step in between, so its rectangle has to follow
        // the screen size as it is now.
        world.device().setScreenSize(2560, 1440);
        EXPECT_EQ(element.screenRect(), layout.at2560x1440) << layout.name;
    }
}

// The screen scale is 2 here, so the 40x20 element covers 80x40 pixels. With the pivot a quarter
// across and halfway down, its corner belongs at (280, 480). The target lies well outside the
// parent panel, whose corner is at (1740, 1020), so the offset has to come out negative.
TEST(UiLayout, ScreenPositionPutsThePivotOnThePoint) {
    testing_support::TestWorld world;
    world.device().setScreenSize(2560, 1440);
    RectTransform& element = addChain(world, {{{1, 1}, {1, 1}, {1, 1}, {400, 200}, {-10, -10}},
                                                       {{0, 0}, {0, 0}, {.25f, .5f}, {40, 20}, {0, 0}}});
    element.setScreenPosition({300, 500});
    const Rect rect = element.screenRect();
    EXPECT_FLOAT_EQ(rect.x + rect.width / 4, 300);
    EXPECT_FLOAT_EQ(rect.y + rect.height / 2, 500);
}

// A pulse scales a panel about its pivot; what it holds shrinks and moves with it, and a
// drag inside it still lands where the pointer is.
TEST(UiLayout, LocalScaleShrinksAnElementAndItsChildrenAboutThePivot) {
    testing_support::TestWorld world;
    RectTransform& child = addChain(world, {{{.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {200, 100}, {0, 0}},
                                                     {{0, 0}, {0, 0}, {0, 0}, {20, 10}, {10, 10}}});
    Transform& panel = *child.transform().parent();
    // The panel shrinks from 200x100 to 100x50 about its centre (640, 360), which puts its corner
    // at (590, 335). The child's offset of 10 counts as 5 pixels, giving (595, 340), and its size
    // halves to 10x5.
    panel.setLocalScale({.5f, .5f, 1});
    EXPECT_EQ(RectTransform::screenRectOf(panel.sceneObject()), (Rect{590, 335, 100, 50}));
    EXPECT_EQ(child.screenRect(), (Rect{595, 340, 10, 5}));
    EXPECT_EQ(RectTransform::placementOf(child.sceneObject()).scale, glm::vec2(.5f));

    // Placing by screen point has to undo the panel's scale: 10 and 15 pixels from its corner are
    // 20 and 30 in the panel's own units. Without the division the child would land halfway there.
    child.setScreenPosition({600, 350});
    EXPECT_EQ(child.screenRect(), (Rect{600, 350, 10, 5}));
}

// Nested sorts by its own order of 1 and not by its parent's 0. A and C tie at 2 and keep their
// order in the hierarchy. The disabled canvas and the one on an inactive object are left out.
TEST(UiCanvases, ActiveCanvasesBySortingOrderThenHierarchy) {
    testing_support::TestWorld world;
    const auto canvas = [&](const std::string& name, int order, Transform* parent = nullptr) -> Canvas& {
        Canvas& made = world.createObject(name, parent).addComponent<Canvas>();
        made.sortingOrder = order;
        return made;
    };
    canvas("A", 2);
    Canvas& b = canvas("B", 0);
    canvas("C", 2);
    canvas("Disabled", 0).setEnabled(false);
    canvas("Inactive", 1).sceneObject().setActive(false);
    canvas("Nested", 1, &b.transform());

    std::vector<std::string> names;
    for (Canvas* listed : world.system<Ui>().activeCanvases()) names.push_back(listed->sceneObject().name());
    EXPECT_THAT(names, ElementsAre("B", "Nested", "A", "C"));
}

// The canvases are listed as they are enabled, but drawn in the hierarchy's order: the
// active scene's, then the surviving one's.
TEST(UiCanvases, HierarchyOrderHoldsWhateverOrderCanvasesWereEnabledIn) {
    testing_support::TestWorld world;
    const auto canvas = [&](const std::string& name) -> Canvas& {
        return world.createObject(name).addComponent<Canvas>();
    };
    const auto names = [&] {
        std::vector<std::string> found;
        for (Canvas* listed : world.system<Ui>().activeCanvases()) found.push_back(listed->sceneObject().name());
        return found;
    };
    Canvas& surviving = canvas("Surviving");
    world.dontDestroyOnLoad(surviving.sceneObject());
    Canvas& a = canvas("A");
    // Turning A off and on around B's creation makes A the last one enabled, so a list kept in
    // that order would give Surviving, B, A.
    a.setEnabled(false);
    Canvas& b = canvas("B");
    a.setEnabled(true);
    EXPECT_THAT(names(), ElementsAre("A", "B", "Surviving"));
    // As a child of B, A now comes after it, though neither canvas was enabled again.
    a.transform().setParent(&b.transform());
    EXPECT_THAT(names(), ElementsAre("B", "A", "Surviving"));
}

// The sliders and the image are used on their own, without a world. A whole-number slider rounds
// 7.6 to 8, and with the limits reversed, 10 to 0, a value above both still gives 10.
TEST(UiWidgets, ValuesStayInTheirRanges) {
    struct SliderCase {
        float min, max;
        bool whole;
        float set, expected;
    };
    for (const SliderCase& c : std::vector<SliderCase>{{0, 1, false, .5f, .5f},
                                                       {0, 1, false, 2, 1},
                                                       {0, 1, false, -1, 0},
                                                       {0, 50, true, 7.6f, 8},
                                                       {10, 0, false, 20, 10}}) {
        Slider slider;
        slider.minValue = c.min;
        slider.maxValue = c.max;
        slider.wholeNumbers = c.whole;
        slider.setValue(c.set);
        EXPECT_FLOAT_EQ(slider.value(), c.expected) << c.min << ".." << c.max << " set " << c.set;
    }
    Slider narrowed;
    narrowed.maxValue = 50;
    narrowed.setValue(40);
    // The limit drops after 40 was set and setValue is not called again, so value() has to respect
    // the limits as they are when it is read.
    narrowed.maxValue = 30;
    EXPECT_FLOAT_EQ(narrowed.value(), 30);

    Image image;
    image.setFillAmount(1.5f);
    EXPECT_FLOAT_EQ(image.fillAmount(), 1);
    image.setFillAmount(-.5f);
    EXPECT_FLOAT_EQ(image.fillAmount(), 0);
}

// Inner's 0.5 times Outer's 0.5 gives 0.25; the disabled 0.1 in the middle is skipped but does not
// cut off the parents above it. Setting 3 is held at 1, so the product becomes 0.5 and not 1.5.
TEST(UiWidgets, CanvasGroupAlphaMultipliesThroughEnabledParents) {
    testing_support::TestWorld world;
    SceneObject& outer = world.createObject("Outer");
    SceneObject& middle = world.createObject("Middle", &outer.transform());
    SceneObject& inner = world.createObject("Inner", &middle.transform());
    outer.addComponent<CanvasGroup>().setAlpha(.5f);
    CanvasGroup& off = middle.addComponent<CanvasGroup>();
    off.setAlpha(.1f);
    off.setEnabled(false);
    CanvasGroup& own = inner.addComponent<CanvasGroup>();
    own.setAlpha(.5f);

    EXPECT_FLOAT_EQ(own.effectiveAlpha(), .25f);
    own.setAlpha(3);
    EXPECT_FLOAT_EQ(own.alpha(), 1);
    EXPECT_FLOAT_EQ(CanvasGroup::alphaAt(inner), .5f);
}

}  // namespace
}  // namespace platform
