/*
 * Keeps the simulated ads that are on screen: a list of banners, whose places are worked out anew
 * on each request, and at most one full-screen ad. open() starts the full-screen ad, and advance()
 * must be called with the same clock to run its countdown. It ends through finish(), either when
 * the countdown runs out or on close(), which tells the listeners and then the opener whether it
 * was watched to the end.
 */
#include "platform/services/simulated_sdks/AdScreen.h"

#include <algorithm>
#include <cmath>

#include "platform/services/simulated_sdks/BannerView.h"
#include "platform/services/device/Device.h"

namespace platform {
namespace {

// Due times compare with this slack so that 300 frames of 1/60 s reach 5 s.
constexpr double Slack = 1e-7;

// For a space of 1000 and a length of 320: 0 at the start, 680 at the end, 340 when centred.
int alongAxis(int space, int length, bool start, bool end) {
    if (start) return 0;
    if (end) return space - length;
    return (space - length) / 2;
}

PixelSize scaled(PixelSize size, AdSize kind, float scale) {
    const auto times = [scale](int units) { return std::max(1, static_cast<int>(std::lround(static_cast<float>(units) * scale))); };
    // A smart banner's width already spans the safe area in screen pixels, so only its height is
    // scaled.
    return {kind == AdSize::SmartBanner ? size.width : times(size.width), times(size.height)};
}

bool atTop(AdPosition at) { return at == AdPosition::Top || at == AdPosition::TopLeft || at == AdPosition::TopRight; }

bool atBottom(AdPosition at) {
    return at == AdPosition::Bottom || at == AdPosition::BottomLeft || at == AdPosition::BottomRight;
}

}  // namespace

// Rows are measured from the screen's edge, so they include the safe-area inset: on a 1920 pixel
// high screen with a bottom inset of 40, a banner 100 high sits at y = 1780 and the bottom row is
// 140. Centred and hidden banners take no row.
AdScreen::Rows AdScreen::bannerRows() const {
    const int height = device_.screenHeight();
    Rows rows;
    for (const BannerOnScreen& banner : banners()) {
        if (!banner.visible) continue;
        if (atTop(banner.position)) rows.top = std::max(rows.top, banner.y + banner.pixels.height);
        else if (atBottom(banner.position)) rows.bottom = std::max(rows.bottom, height - banner.y);
    }
    return rows;
}

// Inside the screen's safe area, as a phone's ad SDK keeps a banner off the notch; a smart
// banner spans the safe width.
std::vector<AdScreen::BannerOnScreen> AdScreen::banners() const {
    const int width = device_.screenWidth();
    const int height = device_.screenHeight();
    const Device::Insets& safe = device_.safeAreaInsets();
    const int safeWidth = std::max(1, width - safe.left - safe.right);
    const int safeHeight = std::max(1, height - safe.top - safe.bottom);
    const float scale = Device::layoutScale(static_cast<float>(width), static_cast<float>(height));
    std::vector<BannerOnScreen> result;
    for (const auto& weak : banners_) {
        const auto banner = weak.lock();
        // The list holds weak pointers, so a banner its owners have dropped disappears here by
        // itself.
        if (!banner) continue;
        const AdPosition at = banner->position();
        const PixelSize pixels = scaled(bannerPixels(banner->size(), safeWidth, height), banner->size(), scale);
        const bool left = at == AdPosition::TopLeft || at == AdPosition::BottomLeft;
        const bool right = at == AdPosition::TopRight || at == AdPosition::BottomRight;
        result.push_back({banner->adUnit(), banner->size(), at, banner->visible(),
                          safe.left + alongAxis(safeWidth, pixels.width, left, right),
                          safe.top + alongAxis(safeHeight, pixels.height, atTop(at), atBottom(at)), pixels});
    }
    return result;
}

void AdScreen::close() {
    if (!fullScreen_) return;
    // An ad without a countdown counts as finished whenever it is closed; one with a countdown
    // only if none is left as of the last advance(). Closing a 5 second ad after 3 seconds reports
    // false.
    finish(fullScreen_->countdownSeconds <= 0 || fullScreen_->secondsLeft <= Slack);
}

void AdScreen::addFullScreenListener(std::function<void(bool)> listener) { listeners_.push_back(std::move(listener)); }

void AdScreen::addBanner(const std::shared_ptr<BannerView>& banner) {
    // Expired entries are dropped here, which keeps the list from growing as banners are replaced.
    std::erase_if(banners_, [](const auto& weak) { return weak.expired(); });
    banners_.push_back(banner);
}

bool AdScreen::open(FullScreenAd ad, double now, ClosedHandler onClosed) {
    // A refused ad changes nothing, and its onClosed is never called; the caller learns of it from
    // the result.
    if (fullScreen_) return false;
    ad.secondsLeft = ad.countdownSeconds;
    fullScreen_ = std::move(ad);
    openedAt_ = now;
    onClosed_ = std::move(onClosed);
    notify(true);
    return true;
}

void AdScreen::advance(double now) {
    if (!fullScreen_ || fullScreen_->countdownSeconds <= 0) return;
    // Worked out from the opening time, not by subtracting frame times: a 5 second ad opened at 10
    // has 3 left at 12 and finishes at 15. Ads without a countdown return above and stay up until
    // close().
    fullScreen_->secondsLeft = std::max(0.0, fullScreen_->countdownSeconds - (now - openedAt_));
    if (fullScreen_->secondsLeft <= Slack) finish(true);
}

void AdScreen::finish(bool finished) {
    // The handler is taken out and the ad cleared before anyone is told, so onClosed can open the
    // next ad without being refused or having its new handler overwritten. Listeners hear false
    // first, and then true if a new ad opens.
    auto onClosed = std::move(onClosed_);
    onClosed_ = nullptr;
    fullScreen_.reset();
    notify(false);
    if (onClosed) onClosed(finished);
}

void AdScreen::notify(bool fullScreenUp) const {
    for (const auto& listener : listeners_) listener(fullScreenUp);
}

}  // namespace platform
