// The banner beside the ad test and promotion screens at the window sizes the game supports,
// and the ad test screen's coin counter.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/services/simulated_sdks/AdScreen.h"
#include "platform/services/simulated_sdks/AdSimulatorConfig.h"
#include "platform/services/simulated_sdks/Ads.h"
#include "platform/services/simulated_sdks/BannerView.h"
#include "platform/services/simulated_sdks/MobileAds.h"
#include "platform/core/engine/SceneObject.h"
#include "platform/services/device/Device.h"
#include "platform/frontend/visual/Material.h"
#include "platform/core/scene/SceneManager.h"
#include "platform/frontend/ui/Button.h"
#include "platform/frontend/ui/Image.h"
#include "platform/frontend/ui/RectTransform.h"
#include "platform/frontend/ui/Text.h"
#include "support/TestWorld.h"

namespace {

using namespace platform;
using testing_support::TestWorld;

constexpr const char* RewardText = "AdCanvas/RewardText";

// Strict comparisons let edges touch: a button ending at y 400 does not overlap a strip starting
// there.
bool overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Runs the built scenes on the simulated ads with fixed timings. load() sets the window size and
// lets the scene settle, click() taps an object by path, and the tests then compare rectangles or
// texts.
class AdScreens : public testing::Test {
protected:
    AdScreens() {
        world.usePrefs();
        Material::loadLibrary(CS_TEST_ASSETS_DIR "/materials.json", world.assets());
        world.scenes().useBuild(CS_TEST_ASSETS_DIR "/scenes");
        AdSimulatorConfig config;
        // Every request is filled, so no banner or video is missing by chance.
        config.fillRate = 1;
        // The waits in the tests rest on these times: 0.5 s for a banner covers the 0.1 s load,
        // and 3 s for a reward covers the 2 s video as well.
        config.loadDelaySeconds = 0.1;
        config.rewardedSeconds = 2;
        world.system<Ads>().useSimulator(config, world.dir().file("analytics.jsonl"));
    }
    void load(const char* scene, int width, int height) {
        // Set before the scene loads, so the scene starts at the size under test.
        world.device().setScreenSize(width, height);
        ASSERT_TRUE(world.scenes().loadNow(scene)) << world.logText();
        world.run(1.5);
    }
    void click(const std::string& path) { ASSERT_TRUE(world.tap(path)) << path; }
    // Objects switched off themselves or through a parent are left out; a button that is merely
    // not interactable still counts.
    std::vector<std::pair<std::string, Rect>> buttons() {
        std::vector<std::pair<std::string, Rect>> found;
        world.forEachObject([&](SceneObject& object) {
            if (object.activeInHierarchy() && object.getComponent<Button>())
                found.emplace_back(object.path(), RectTransform::screenRectOf(object));
            return true;
        });
        return found;
    }

    TestWorld world;
};

// The promotion screen has no banner of its own: the game's bottom banner stands beside it, as
// it does over the ad test screen's promotion.
TEST_F(AdScreens, NoButtonLiesUnderTheBannerAtEitherWindowSizeAndThePromotionIsOpaque) {
    const struct {
        const char* scene;
        const char* promoPanel;
    } screens[] = {{"AdTest", "TavrenSdk/TavrenCrossPromo/Panel"}, {"PromoTest", "TavrenSdk/TavrenCrossPromo/Panel"}};
    // Both screens hold the promotion's install and close buttons besides their own.
    for (const auto& screen : screens) {
        // Both sizes are 16:9. Each pass loads the scene afresh, so the two scenes give four
        // layouts.
        for (const auto& [width, height] : {std::pair{800, 450}, std::pair{1280, 720}}) {
            SCOPED_TRACE(std::string(screen.scene) + " at " + std::to_string(width) + "x" + std::to_string(height));
            load(screen.scene, width, height);
            auto banner = world.system<Ads>().mobileAds().createBanner("unit-fit", AdSize::SmartBanner,
                                                                                AdPosition::Bottom);
            banner->load({});
            world.run(0.5);
            banner->show();
            world.step(2);
            const auto shown = world.system<Ads>().screen()->banners();
            ASSERT_FALSE(shown.empty());
            // The last entry is taken as the banner created above.
            const auto& strip = shown.back();
            ASSERT_TRUE(strip.visible);
            // 50 px at width 1280 and 31.25 at 800, where the tolerance of 1 admits a whole-pixel
            // height of 31 or 32.
            EXPECT_NEAR(strip.pixels.height, 50.0 * width / 1280, 1) << "the banner scales with the screens";
            const Rect stripRect{static_cast<float>(strip.x), static_cast<float>(strip.y),
                                 static_cast<float>(strip.pixels.width), static_cast<float>(strip.pixels.height)};

            // The promotion's panel counts as though it were up.
            SceneObject* promo = world.find(screen.promoPanel);
            ASSERT_NE(promo, nullptr);
            EXPECT_EQ(promo->getComponent<Image>()->color.a, 1) << "nothing shows through the promotion";
            const auto all = buttons();
            // Guards the loop below, which would pass without checking anything if no button were
            // found.
            EXPECT_GE(all.size(), 2u);
            for (const auto& [path, rect] : all) {
                EXPECT_FALSE(overlap(rect, stripRect)) << path;
                EXPECT_GE(rect.y, 0) << path << " stays on screen";
            }
            // Hidden and released before the next pass makes its own banner.
            banner->hide();
            banner.reset();
        }
    }
}

TEST_F(AdScreens, TheCoinCounterShowsTheRewardsOfVideosWatchedToTheEnd) {
    load("AdTest", 1280, 720);
    // The reference is used across both rounds, which works because the scene is not loaded again
    // in between.
    const Text& counter = *world.find(RewardText)->getComponent<Text>();
    EXPECT_EQ(counter.text, "0");
    // Each finished video adds 10 to the counter: 0, 10, 20. A counter that showed just the latest
    // reward would fail in the second round.
    for (const char* expected : {"10", "20"}) {
        click("AdCanvas/BtnReward");
        world.run(3);
        EXPECT_EQ(counter.text, expected) << world.logText();
    }
}

}  // namespace
