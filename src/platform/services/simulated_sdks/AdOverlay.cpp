/*
 * Draws simulated ads from the state in AdScreen and turns presses into a close. Sizes are given
 * in reference pixels and multiplied by the layout scale of the screen. Drawing and press handling
 * both take the close control's rectangle from closeControl(), so the two agree as long as they
 * get the same screen size.
 */
#include "platform/services/simulated_sdks/AdOverlay.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/services/device/Device.h"
#include "platform/services/draw2d/DrawList.h"
#include "platform/services/simulated_sdks/AdScreen.h"

namespace platform {
namespace {

constexpr float CloseSide = 56;  // reference pixels
constexpr float CloseMargin = 16;
const Color BannerColor{0.12f, 0.14f, 0.2f, 1};
const Color BannerInk{1, 1, 1, 1};
const Color Backdrop{0.04f, 0.05f, 0.08f, 1};
const Color AdPanel{0.16f, 0.38f, 0.66f, 1};
const Color CloseColor{0.85f, 0.12f, 0.12f, 1};
const Color White{1, 1, 1, 1};

float scaleOf(glm::vec2 screen) {
    return Device::layoutScale(screen.x, screen.y);
}

// Never below 1, so a tiny scale cannot round a size down to nothing.
int pixels(float referenceSize, float scale) { return std::max(1, static_cast<int>(std::lround(referenceSize * scale))); }

std::string title(AdScreen::FullScreenKind kind) {
    switch (kind) {
        case AdScreen::FullScreenKind::Interstitial: return "Test interstitial ad";
        case AdScreen::FullScreenKind::RewardedVideo: return "Test rewarded video";
        case AdScreen::FullScreenKind::Video: break;
    }
    return "Test video ad";
}

void drawBanners(const AdScreen& ads, float scale, DrawList& list) {
    for (const auto& banner : ads.banners()) {
        if (!banner.visible) continue;
        const Rect strip{static_cast<float>(banner.x), static_cast<float>(banner.y),
                         static_cast<float>(banner.pixels.width), static_cast<float>(banner.pixels.height)};
        list.fill(strip, BannerColor);
        // Text is at most half the strip's height so that it fits: at scale 1 a strip 30 pixels
        // high gets size 15, one 50 high gets 20.
        const int size = std::min(pixels(20, scale), std::max(1, banner.pixels.height / 2));
        list.text(strip, "Test ad: " + banner.adUnit, size, BannerInk, TextAlignment::MiddleCenter);
    }
}

// The caller must check that a full-screen ad is up, because it is dereferenced here.
void drawFullScreen(const AdScreen& ads, glm::vec2 screen, float scale, DrawList& list) {
    const AdScreen::FullScreenAd& ad = *ads.fullScreen();
    list.fill({0, 0, screen.x, screen.y}, Backdrop);
    // The panel takes 60% of each side, centred: a 1000 by 500 screen gives 600 by 300 at (200,
    // 100).
    const glm::vec2 panelSize = screen * 0.6f;
    const glm::vec2 panelAt = (screen - panelSize) / 2.0f;
    const Rect panel{panelAt.x, panelAt.y, panelSize.x, panelSize.y};
    list.fill(panel, AdPanel);
    list.text(panel, title(ad.kind) + "\n" + ad.adUnit, pixels(40, scale), White, TextAlignment::MiddleCenter);
    const Device::Insets& safe = ads.safeArea();
    if (ad.countdownSeconds > 0) {
        // Rounded up, so 4.2 seconds left reads 5 and 0 appears only when the time has run out.
        const int left = static_cast<int>(std::ceil(ad.secondsLeft));
        const float margin = CloseMargin * scale;
        list.text({static_cast<float>(safe.left) + margin, static_cast<float>(safe.top) + margin, screen.x / 2,
                   CloseSide * scale},
                  "Reward in " + std::to_string(left) + " s", pixels(28, scale), White, TextAlignment::MiddleLeft);
    }
    const Rect close = AdOverlay::closeControl(screen, safe);
    list.fill(close, CloseColor);
    list.text(close, "X", pixels(32, scale), White, TextAlignment::MiddleCenter);
}

}  // namespace

// At scale 1 on a screen 1000 pixels wide without insets, the square is 56 wide at x = 1000 - 56 -
// 16 = 928 and y = 16. A right inset of 40 moves it to x = 888.
Rect AdOverlay::closeControl(glm::vec2 screen, const Device::Insets& safe) {
    const float scale = scaleOf(screen);
    const float side = CloseSide * scale, margin = CloseMargin * scale;
    return {screen.x - static_cast<float>(safe.right) - side - margin, static_cast<float>(safe.top) + margin, side,
            side};
}

bool AdOverlay::takePress(AdScreen& ads, glm::vec2 at, glm::vec2 screen) {
    if (!ads.fullScreen()) return false;
    if (closeControl(screen, ads.safeArea()).contains(at)) ads.close();
    // Presses beside the close control are swallowed too, so they cannot reach the game under the
    // ad.
    return true;
}

void AdOverlay::draw(const AdScreen& ads, glm::vec2 screen, DrawList& list) {
    const float scale = scaleOf(screen);
    drawBanners(ads, scale, list);
    // Drawn last so that its backdrop covers the banners.
    if (ads.fullScreen()) drawFullScreen(ads, screen, scale, list);
}

}  // namespace platform
