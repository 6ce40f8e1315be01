// The self-requesting native-ad panel on the level-complete panel of the real "GamePlay".
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ads/native/AdmobNative.h"
#include "ads/native/NativePanelScene.h"
#include "game/flow/GameManager.h"
#include "platform/core/engine/SceneObject.h"
#include "platform/services/simulated_sdks/Ads.h"
#include "platform/services/simulated_sdks/NativeAppInstallAd.h"
#include "platform/services/simulated_sdks/ScriptedMobileAds.h"
#include "platform/services/device/Device.h"
#include "platform/core/scene/SceneManager.h"
#include "platform/frontend/ui/RectTransform.h"
#include "support/ShippedScenes.h"
#include "support/TestWorld.h"

namespace {

using native_testing::picture;

// The comparisons are strict, so rectangles that merely share an edge do not overlap: with a
// spanning x 0 to 10 and b starting at x 10, b.x < a.x + a.width is 10 < 10, which is false.
bool overlap(const platform::Rect& a, const platform::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

TEST(LevelCompleteNativeAd, FillsWhenTheLevelIsDoneAndCoversNoButtonOnAnyScreen) {
    testing_support::TestWorld world;
    world.usePrefs();
    // The scripted SDK goes in before the scene is loaded, so the request the panel makes by
    // itself reaches the loader that this test answers.
    auto scripted = world.system<platform::Ads>().useScripted();
    testing_support::loadShippedAssets(world);
    world.scenes().useBuild(CS_TEST_ASSETS_DIR "/scenes");
    ASSERT_TRUE(world.scenes().loadNow("GamePlay")) << world.logText();
    world.step();
    // object() is used here because the level-complete panel is still hidden and find() would miss
    // it.
    EXPECT_TRUE(
        native_testing::object(world, "Canvas/LevelCompletePanel/NativeAd").getComponent<ads::AdmobNative>());
    // Called directly in place of playing a level. The find() below sees active objects only, so
    // it also proves that the panel has opened.
    world.find("GameManager")->getComponent<game::GameManager>()->LevelComplete();
    world.step();
    const std::string panel = "Canvas/LevelCompletePanel/";
    ASSERT_TRUE(world.find(panel + "NativeAd")) << world.logText();
    // The long headline and body (40 and 120 characters) put the layout under load before the
    // rectangles are measured. The panel takes the ad in the next frame, hence the step that
    // follows.
    scripted.mobileAds.reportLoaded(
        scripted.mobileAds.nativeLoader(),
        std::make_shared<platform::NativeAppInstallAd>(platform::NativeAppInstallAssets{std::string(40, 'H'),
                                                                                        std::string(120, 'b'),
                                                                                        "Install now",
                                                                                        "App store",
                                                                                        "$1.99",
                                                                                        4,
                                                                                        picture(64, 64),
                                                                                        picture(16, 16),
                                                                                        {picture(320, 180)}}));
    world.step();
    EXPECT_TRUE(world.find(panel + "NativeAd/AppInstall")) << "the panel filled";
    EXPECT_TRUE(world.errors().empty()) << world.logText();

    // The sizes cover 16:9 twice, a wide phone at about 2.17:1 and 4:3. The first element names
    // std::pair so that the list's type can be deduced; the others follow it.
    for (const auto& [width, height] : {std::pair{800, 450}, {1280, 720}, {2340, 1080}, {1024, 768}}) {
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
        world.device().setScreenSize(width, height);
        // The rectangles are read again after every size change, without a step in between.
        const platform::Rect ad = platform::RectTransform::screenRectOf(*world.find(panel + "NativeAd"));
        EXPECT_LE(ad.y + ad.height, static_cast<float>(height)) << "on the screen";
        EXPECT_GE(ad.x, 0.0f);
        for (const char* button : {"btn_Next", "btn_Replay", "btn_MainMenu"}) {
            const platform::Rect covered = platform::RectTransform::screenRectOf(*world.find(panel + button));
            EXPECT_FALSE(overlap(ad, covered)) << button;
        }
    }
}

}  // namespace
