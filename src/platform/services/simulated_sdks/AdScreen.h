#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/device/Device.h"
#include "platform/services/simulated_sdks/AdTypes.h"

namespace platform {

class BannerView;

// What the simulated ads put on the desktop screen, for AdOverlay to lay out and the player
// to close. One full-screen ad at a time; while it is up the game gets no input and no sound,
// which the application arranges through the full-screen listeners.
class AdScreen {
public:
    enum class FullScreenKind { Interstitial, RewardedVideo, Video };

    struct FullScreenAd {
        FullScreenKind kind = FullScreenKind::Interstitial;
        std::string adUnit;           // or the video network's placement
        double countdownSeconds = 0;  // 0: no countdown, it stays until closed
        double secondsLeft = 0;
    };

    struct BannerOnScreen {
        std::string adUnit;
        AdSize size = AdSize::Banner;
        AdPosition position = AdPosition::Top;
        bool visible = false;
        int x = 0;  // pixels, origin top left
        int y = 0;
        PixelSize pixels;
    };

    // Told whether the ad that finished was watched to the end: false when the player closed
    // a countdown early.
    using ClosedHandler = std::function<void(bool finished)>;

    explicit AdScreen(const Device& device) : device_(device) {}

    // In pixels: a banner's size is in the screens' reference units, so it scales with them
    // (a smart banner spans the width).
    std::vector<BannerOnScreen> banners() const;
    // The rows the visible banners at the top and at the bottom cover, for the screens to keep
    // clear (a banner in the middle keeps none).
    struct Rows {
        int top = 0;
        int bottom = 0;
    };
    Rows bannerRows() const;
    const std::optional<FullScreenAd>& fullScreen() const { return fullScreen_; }
    // The screen's safe area, which the banners and the full-screen ad's controls keep inside.
    const Device::Insets& safeArea() const { return device_.safeAreaInsets(); }
    // The close control of the full-screen ad; nothing when none is up.
    void close();
    void addFullScreenListener(std::function<void(bool fullScreenUp)> listener);

    // Used by the simulated networks.
    void addBanner(const std::shared_ptr<BannerView>& banner);
    // False, and nothing shown, while another full-screen ad is up.
    bool open(FullScreenAd ad, double now, ClosedHandler onClosed);
    // Runs the countdown; a countdown that reaches 0 closes its ad as finished.
    void advance(double now);

private:
    void finish(bool finished);
    void notify(bool fullScreenUp) const;

    const Device& device_;
    std::vector<std::weak_ptr<BannerView>> banners_;
    std::optional<FullScreenAd> fullScreen_;
    double openedAt_ = 0;
    ClosedHandler onClosed_;
    std::vector<std::function<void(bool)>> listeners_;
};

}  // namespace platform
