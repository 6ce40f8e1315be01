// The draw list the canvases make, read without any GL.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "platform/core/engine/SceneObject.h"
#include "platform/core/scene/SceneManager.h"
#include "platform/services/device/Device.h"
#include "platform/services/draw2d/DrawList.h"
#include "platform/services/draw2d/ScreenLayers.h"
#include "platform/services/input/Input.h"
#include "platform/services/input/VirtualButton.h"
#include "platform/frontend/ui/Canvas.h"
#include "support/TestWorld.h"

namespace platform {
namespace {

using testing::ElementsAre;

// Loads scenes from JSON text and reads back what the screen layers list for them. A test changes
// components or feeds input, then asks for labels or quads again.
class UiPainting : public testing::Test {
protected:
    // The size is set before a scene loads, and the pointer positions used below count on a width
    // of 1280.
    UiPainting() { world.device().setScreenSize(1280, 720); }

    Engine& engine() { return world.engine(); }

    // Takes the inside of the "objects" array, so several objects are passed separated by commas.
    // A failed ASSERT leaves this function but not the test that called it.
    void load(const std::string& objects, const std::string& scene = "Test") {
        world.writeScene(scene, R"({"scene": ")" + scene + R"(", "objects": [)" + objects + "]}");
        ASSERT_TRUE(world.scenes().loadNow(scene)) << world.logText();
    }

    // Fills a fresh list from the engine's present state, so a change made to a component between
    // two calls shows up without a step.
    DrawList frame() {
        DrawList list;
        ScreenLayers::of(engine()).fill(list, {1280, 720});
        return list;
    }

    // Keeps the text items in list order and skips the other kinds. The list is held in a local so
    // that it outlives the loop over its items.
    std::vector<std::string> labels() {
        std::vector<std::string> texts;
        const DrawList list = frame();
        for (const DrawList::Item& item : list.items())
            if (const auto* label = std::get_if<DrawList::Label>(&item)) texts.push_back(label->text);
        return texts;
    }

    // Copies the quads out, because the list they come from ends with this call.
    std::vector<DrawList::Quad> quads() {
        std::vector<DrawList::Quad> found;
        const DrawList list = frame();
        for (const DrawList::Item& item : list.items())
            if (const auto* quad = std::get_if<DrawList::Quad>(&item)) found.push_back(*quad);
        return found;
    }

    testing_support::TestWorld world;
};

// Builds an object whose name and shown text are the same. The extra text lands between "name" and
// "components", so it must end with its own comma, as in "active": false, below.
std::string label(const std::string& name, const std::string& extra = "") {
    return R"({"name": ")" + name + R"(", )" + extra + R"("components": [{"type": "Text", "text": ")" + name + R"("}]})";
}

// Nested is a child of Back but has order 2, so its text leaves Back's run and comes after
// Front's, whose order is 1. A disabled Text and an inactive object list nothing, which keeps
// "off" and "hidden" out.
TEST_F(UiPainting, CanvasesGoBySortingOrderThenHierarchyAndLeaveWhenDisabledOrDestroyed) {
    load(R"({"name": "Front", "components": [{"type": "Canvas", "sortingOrder": 1}], "children": [)" + label("front") +
         R"(]},
            {"name": "Back", "components": [{"type": "Canvas"}], "children": [)" +
         label("back 1") + R"(,
                {"name": "Nested", "components": [{"type": "Canvas", "sortingOrder": 2}], "children": [)" +
         label("nested") + R"(]},
                {"name": "Off", "components": [{"type": "Text", "text": "off", "enabled": false}]},)" +
         label("hidden", R"("active": false, )") + "," + label("back 2") + "]}");
    EXPECT_THAT(labels(), ElementsAre("back 1", "back 2", "front", "nested"));

    world.find("Front")->getComponent<Canvas>()->setEnabled(false);
    EXPECT_THAT(labels(), ElementsAre("back 1", "back 2", "nested"));
    world.destroy(*world.find("Back/Nested"));
    world.step();
    EXPECT_THAT(labels(), ElementsAre("back 1", "back 2"));
    // Front keeps its order of 1 through being disabled and enabled again, and Back now has 3, so
    // the two swap places compared with the first check.
    world.find("Front")->getComponent<Canvas>()->setEnabled(true);
    world.find("Back")->getComponent<Canvas>()->sortingOrder = 3;
    EXPECT_THAT(labels(), ElementsAre("front", "back 1", "back 2"));
}

// One yellowish image per case, and the colour it is listed in.
TEST_F(UiPainting, ButtonsAndControlsTintAndGroupsFade) {
    // The description is both the scene's name and the message of a failed check.
    struct Case {
        const char* what;
        const char* objects;
        Color listed;
    };
    // Group alphas multiply on the way up, past the canvas itself: 0.5 x 0.5 gives 0.25, and the
    // disabled group of 0.1 is left out. A button that is not interactable tints as well: 1
    // becomes 0.78, 0.5 becomes 0.39, and its alpha is halved, which with the group's 0.5 makes
    // 0.25. If the button is disabled, its tint is dropped and the image keeps its own colour.
    const Case cases[] = {
        {"plain", R"({"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
            {"name": "Picture", "components": [{"type": "Image", "color": [1, 1, 0.5]}]}]})",
         {1, 1, 0.5f, 1}},
        {"two groups on the way, one disabled", R"({"name": "Canvas", "components": [{"type": "Canvas"}, {"type": "CanvasGroup", "alpha": 0.5}],
            "children": [{"name": "Panel", "components": [{"type": "CanvasGroup", "alpha": 0.5},
                                                          {"type": "CanvasGroup", "alpha": 0.1, "enabled": false}],
            "children": [{"name": "Picture", "components": [{"type": "Image", "color": [1, 1, 0.5]}]}]}]})",
         {1, 1, 0.5f, 0.25f}},
        {"a group above the canvas", R"({"name": "Root", "components": [{"type": "CanvasGroup", "alpha": 0.5}], "children": [
            {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
            {"name": "Picture", "components": [{"type": "Image", "color": [1, 1, 0.5]}]}]}]})",
         {1, 1, 0.5f, 0.5f}},
        {"a button that is not interactable, faded", R"({"name": "Canvas", "components": [{"type": "Canvas"}, {"type": "CanvasGroup", "alpha": 0.5}], "children": [
            {"name": "Picture", "components": [{"type": "Image", "color": [1, 1, 0.5]}, {"type": "Button", "interactable": false}]}]})",
         {0.78f, 0.78f, 0.39f, 0.25f}},
        {"a disabled button looks plain", R"({"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
            {"name": "Picture", "components": [{"type": "Image", "color": [1, 1, 0.5]}, {"type": "Button", "interactable": false, "enabled": false}]}]})",
         {1, 1, 0.5f, 1}},
    };
    for (const Case& c : cases) {
        load(c.objects, c.what);
        const std::vector<DrawList::Quad> listed = quads();
        // Stops here unless there is exactly one quad, since the next line reads the first
        // element. It also shows that nothing of the previous case's scene is still drawn.
        ASSERT_EQ(listed.size(), 1u) << c.what;
        const Color color = listed[0].color;
        EXPECT_NEAR(color.r, c.listed.r, 1e-5) << c.what;
        EXPECT_NEAR(color.g, c.listed.g, 1e-5) << c.what;
        EXPECT_NEAR(color.b, c.listed.b, 1e-5) << c.what;
        EXPECT_NEAR(color.a, c.listed.a, 1e-5) << c.what;
    }
}

// Two buttons side by side: only the one under the held pointer looks pressed, and an
// on-screen control looks pressed while it is held, whoever holds it.
TEST_F(UiPainting, ThePressedLookFollowsThePointerAndHeldControls) {
    // The anchors split the 1280 pixels at 640: x = 300 is over Left, a Button, and x = 900 is
    // over Right, a VirtualButton.
    load(R"({"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "Left", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0.5, 1], "sizeDelta": [0, 0]},
                                        {"type": "Image"}, {"type": "Button"}]},
        {"name": "Right", "components": [{"type": "RectTransform", "anchorMin": [0.5, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                                         {"type": "Image"}, {"type": "VirtualButton", "axis": "MCLR"}]}]})");
    // The images are white, so the green channel alone tells the looks apart: 1 at rest, 0.78
    // pressed. The values come in drawing order, Left then Right.
    const auto greens = [&] {
        std::vector<float> found;
        for (const DrawList::Quad& quad : quads()) found.push_back(quad.color.g);
        return found;
    };
    EXPECT_THAT(greens(), ElementsAre(1, 1));
    auto& input = world.system<Input>();
    input.pointerDown({300, 360});
    world.step();
    EXPECT_THAT(greens(), ElementsAre(0.78f, 1));
    // The pointer went down on Left, so sliding onto Right releases Left's look without giving
    // Right one.
    input.pointerMove({900, 360});
    world.step();
    EXPECT_THAT(greens(), ElementsAre(1, 1)) << "held, but no longer over the button";
    // The pointer is let go before the control is held, so Right's pressed look can come from
    // hold() alone. No step is run after hold(): the look is read straight from the control.
    input.pointerUp({900, 360});
    world.step();
    world.find("Canvas/Right")->getComponent<VirtualButton>()->hold();
    EXPECT_THAT(greens(), ElementsAre(1, 0.78f));
}

}  // namespace
}  // namespace platform
