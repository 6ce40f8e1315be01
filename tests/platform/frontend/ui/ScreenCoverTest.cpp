// A shown screen cover hides, from sight and from the pointer, everything drawn before it: lower
// canvases, its earlier siblings and its ancestors' own graphics; what comes after it still shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/engine/SceneObject.h"
#include "platform/frontend/ui/Canvas.h"
#include "platform/frontend/ui/Image.h"
#include "platform/frontend/ui/RectTransform.h"
#include "platform/frontend/ui/ScreenCover.h"
#include "platform/frontend/ui/Ui.h"
#include "platform/frontend/ui/UiPainter.h"
#include "platform/services/draw2d/DrawList.h"
#include "support/TestWorld.h"

namespace platform {
namespace {

// Builds two canvases whose images all overlap at the middle of the screen. Hud (order 0) holds
// HudButton; Top (order 1) holds Backdrop, whose children are Behind, Panel and Toast, with Ok
// inside Panel. With no cover, that draws HudButton, Backdrop, Behind, Panel, Ok, Toast.
class ScreenCoverTest : public testing::Test {
protected:
    // Siblings are drawn in the order they are created here, so moving a line changes what counts
    // as before or after the cover on Panel.
    ScreenCoverTest() {
        hud = &canvas("Hud", 0);
        image("HudButton", *hud);
        SceneObject& top = canvas("Top", 1);
        root = &image("Backdrop", top);
        image("Behind", *root);
        panel = &image("Panel", *root);
        panel->addComponent<ScreenCover>();
        image("Ok", *panel);
        image("Toast", *root);
        world.step();
    }

    SceneObject& canvas(const std::string& name, int order) {
        SceneObject& object = world.createObject(name);
        object.addComponent<Canvas>().sortingOrder = order;
        return object;
    }

    SceneObject& image(const std::string& name, SceneObject& parent) {
        SceneObject& object = world.createObject(name, &parent.transform());
        object.addComponent<RectTransform>().sizeDelta = {200, 200};
        object.addComponent<Image>();
        return object;
    }

    // The painter calls back for a graphic it really paints, so the names come out in drawing
    // order with the covered ones missing. The draw list is thrown away.
    std::vector<std::string> painted() {
        std::vector<std::string> names;
        UiPainter painter(world.engine(), [&](const UiPainter::Painted& shown) {
            names.push_back(shown.graphic.sceneObject().name());
        });
        DrawList list;
        painter.paint(world.system<Ui>().activeCanvases(), list);
        return names;
    }

    // The point is the middle of a 1280x720 screen, where the 200x200 images lie on top of one
    // another, so the answer is the frontmost one that the pointer can reach.
    std::string hitAtCentre() {
        const Graphic* hit = world.system<Ui>().raycast({640, 360});
        return hit ? hit->sceneObject().name() : "";
    }

    testing_support::TestWorld world;
    SceneObject* hud = nullptr;
    SceneObject* root = nullptr;
    SceneObject* panel = nullptr;
};

// Panel carries the cover yet still shows itself: the three graphics drawn before it go, Backdrop
// included although it is Panel's parent. With Toast gone the hit falls to Ok, which is drawn over
// Panel as its child.
TEST_F(ScreenCoverTest, HidesWhatIsDrawnBeforeItAndKeepsWhatComesAfter) {
    EXPECT_EQ(painted(), (std::vector<std::string>{"Panel", "Ok", "Toast"}));
    EXPECT_EQ(hitAtCentre(), "Toast");
    world.find("Top/Backdrop/Toast")->setActive(false);
    EXPECT_EQ(hitAtCentre(), "Ok");
}

// Disabling the component leaves Panel's own image in the list, while deactivating the object
// takes Panel and its child Ok away as well. The cover must stop counting in both cases, for
// painting and for the raycast.
TEST_F(ScreenCoverTest, HiddenOrDisabledItCoversNothing) {
    panel->getComponent<ScreenCover>()->setEnabled(false);
    EXPECT_EQ(painted(), (std::vector<std::string>{"HudButton", "Backdrop", "Behind", "Panel", "Ok", "Toast"}));
    panel->getComponent<ScreenCover>()->setEnabled(true);
    panel->setActive(false);
    EXPECT_EQ(painted(), (std::vector<std::string>{"HudButton", "Backdrop", "Behind", "Toast"}));
    world.find("Top/Backdrop/Toast")->setActive(false);
    EXPECT_EQ(hitAtCentre(), "Behind");
}

// Later shares order 0 with Hud and was created after it, so it is drawn between Hud and Top.
// While Panel's cover shows, it hides Early too; once Panel is off, Early's cover takes over and
// hides just HudButton.
TEST_F(ScreenCoverTest, TheLastCoverInDrawingOrderWins) {
    SceneObject& later = canvas("Later", 0);
    image("Early", later).addComponent<ScreenCover>();
    world.step();
    EXPECT_EQ(painted(), (std::vector<std::string>{"Panel", "Ok", "Toast"}))
        << "a lower canvas's cover is itself covered";
    panel->setActive(false);
    EXPECT_EQ(painted(), (std::vector<std::string>{"Early", "Backdrop", "Behind", "Toast"}));
}

}  // namespace
}  // namespace platform
