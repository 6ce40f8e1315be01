// The full-screen ad's layout: where presses go and what it shows, without any GL.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/core/engine/SceneObject.h"
#include "platform/core/scene/SceneManager.h"
#include "platform/services/device/Device.h"
#include "platform/services/draw2d/DrawList.h"
#include "platform/services/draw2d/ScreenLayers.h"
#include "platform/services/simulated_sdks/AdOverlay.h"
#include "platform/services/simulated_sdks/AdScreen.h"
#include "platform/services/simulated_sdks/AdSimulatorConfig.h"
#include "platform/services/simulated_sdks/Ads.h"
#include "support/TestWorld.h"

namespace platform {
namespace {

using testing::ElementsAre;

class AdOverlayTest : public testing::Test {
protected:
    // The screen size matches the one the tests pass to the overlay, so no scaling applies unless
    // a test asks for another size.
    AdOverlayTest() {
        world.device().setScreenSize(1280, 720);
        ads = &world.system<Ads>().useSimulator({}, world.dir().file("analytics.jsonl"));
    }

    // Clears the previous result first, so an empty value means that no ad has closed since this
    // call. With the default countdown of 0, closing counts as watched to the end.
    void open(double countdownSeconds = 0) {
        closed.reset();
        ASSERT_TRUE(ads->open({AdScreen::FullScreenKind::RewardedVideo, "unit", countdownSeconds, 0}, 0,
                              [this](bool finished) { closed = finished; }));
    }

    testing_support::TestWorld world;
    AdScreen* ads = nullptr;
    std::optional<bool> closed;  // whether the ad that closed was watched to the end
};

// At 720 high the control is 56 wide with a margin of 16: 1280 - 16 - 56 = 1208. Doubling the
// screen doubles all of it. At 2340x1080 the factor is 1.5, from the heights, giving 84 and 24;
// with insets of 120 at the right and 10 at the top, x is 2340 - 120 - 24 - 84 = 2112 and y is 10
// + 24 = 34.
TEST_F(AdOverlayTest, TheCloseControlSitsInTheTopRightCornerAndScalesWithTheScreen) {
    EXPECT_EQ(AdOverlay::closeControl({1280, 720}), (Rect{1208, 16, 56, 56}));
    EXPECT_EQ(AdOverlay::closeControl({2560, 1440}), (Rect{2416, 32, 112, 112}));
    EXPECT_EQ(AdOverlay::closeControl({2340, 1080}, {120, 10, 120, 60}), (Rect{2112, 34, 84, 84}))
        << "off a notch at the right and the top";
}

TEST_F(AdOverlayTest, APressGoesToTheAdWhileOneIsUpAndOnlyItsCloseControlClosesIt) {
    const Rect close = AdOverlay::closeControl({1280, 720});
    EXPECT_FALSE(AdOverlay::takePress(*ads, close.center(), {1280, 720})) << "no ad up: the game has the press";

    open();
    EXPECT_TRUE(AdOverlay::takePress(*ads, {640, 360}, {1280, 720}));
    // One pixel left of the control: the ad still takes the press, so the game never sees it, but
    // stays up. The control's own top left corner, pressed next, already counts as inside.
    EXPECT_TRUE(AdOverlay::takePress(*ads, {close.x - 1, close.y + 1}, {1280, 720}));
    EXPECT_TRUE(ads->fullScreen()) << "a press beside the control keeps the ad";
    EXPECT_TRUE(AdOverlay::takePress(*ads, {close.x, close.y}, {1280, 720}));
    EXPECT_FALSE(ads->fullScreen());
    EXPECT_EQ(closed, true);

    // With 5 seconds to run and no time passed, the same press closes the ad as unfinished.
    open(5);
    EXPECT_TRUE(AdOverlay::takePress(*ads, close.center(), {1280, 720}));
    EXPECT_EQ(closed, false) << "closed before its countdown ran out";
}

// The ad covers the game: its items come after the UI's, the backdrop over the whole screen
// first, the close control and its label last.
TEST_F(AdOverlayTest, AFullScreenAdIsListedOverTheGameWithItsCountdown) {
    // The game's scene has a label but no quad, so its text marks where the UI's items end and the
    // first quad found below must belong to the ad.
    world.writeScene("Test", R"({"scene": "Test", "objects": [{"name": "Canvas", "components": [{"type": "Canvas"}],
        "children": [{"name": "Label", "components": [{"type": "Text", "text": "game"}]}]}]})");
    ASSERT_TRUE(world.scenes().loadNow("Test")) << world.logText();
    open(5);
    DrawList list;
    ScreenLayers::of(world.engine()).fill(list, {1280, 720});

    std::vector<std::string> texts;
    for (const DrawList::Item& item : list.items())
        if (const auto* label = std::get_if<DrawList::Label>(&item)) texts.push_back(label->text);
    EXPECT_THAT(texts, ElementsAre("game", "Test rewarded video\nunit", "Reward in 5 s", "X"));
    const auto backdrop = std::find_if(list.items().begin(), list.items().end(), [](const DrawList::Item& item) {
        return std::holds_alternative<DrawList::Quad>(item);
    });
    ASSERT_NE(backdrop, list.items().end());
    EXPECT_EQ(std::get<DrawList::Quad>(*backdrop).rect, (Rect{0, 0, 1280, 720}));
    // The last item is the "X" label, so the control's quad is the one before it.
    const auto& control = std::get<DrawList::Quad>(list.items()[list.items().size() - 2]);
    EXPECT_EQ(control.rect, AdOverlay::closeControl({1280, 720}));
}

}  // namespace
}  // namespace platform
