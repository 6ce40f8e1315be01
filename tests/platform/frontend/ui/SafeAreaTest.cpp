// Where the screens lay out: inside the safe area, less a banner's rows, with the whole
// reference screen fitting at every supported size.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/settings/Settings.h"
#include "platform/frontend/ui/Canvas.h"
#include "platform/frontend/ui/Ui.h"
#include "platform/services/device/Device.h"
#include "support/TestWorld.h"

namespace {

using namespace platform;
using testing_support::TestWorld;

TEST(LayoutArea, TheReferenceScreenFitsEverySupportedSize) {
    for (const auto& [width, height] : {std::pair{800, 450}, std::pair{1280, 720}, std::pair{2340, 1080},
                                        std::pair{1080, 2340}, std::pair{1024, 768}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        const float scale = Device::layoutScale(static_cast<float>(width), static_cast<float>(height));
        EXPECT_LE(Device::ReferenceWidth * scale, static_cast<float>(width) + 0.01f);
        EXPECT_LE(Device::ReferenceHeight * scale, static_cast<float>(height) + 0.01f);
        EXPECT_TRUE(Device::ReferenceWidth * scale > width - 0.01f || Device::ReferenceHeight * scale > height - 0.01f)
            << "and fills one side";
    }
}

TEST(LayoutArea, TheSafeAreaSettingAndABannerKeepTheCanvasOffTheirEdges) {
    TestWorld world;
    Settings settings = world.settings();
    settings.set("ui.safeArea.left=100");
    settings.set("ui.safeArea.bottom=40");
    settings.set("ui.safeArea.top=20");
    world.system<Ui>().configure(settings);
    Device& device = world.device();
    device.setScreenSize(1280, 720);
    EXPECT_EQ(Canvas::screenRect(device), (Rect{100, 20, 1180, 660}));

    // A banner taller than the notch keeps its own rows; the notch still holds at the other edges.
    device.setReservedRows(50, 0);
    EXPECT_EQ(Canvas::screenRect(device), (Rect{100, 50, 1180, 630}));

    try {
        settings.set("ui.safeArea.right=-5");
        ADD_FAILURE() << "a negative inset was taken";
    } catch (const SettingsError& error) {
        EXPECT_NE(std::string(error.what()).find("ui.safeArea.right"), std::string::npos) << error.what();
    }
}

}  // namespace
