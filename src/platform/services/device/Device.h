#pragma once

#include <algorithm>

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace platform {

class Log;

enum class PlatformKind { Android, IPhonePlayer, Other };
enum class ActivityIndicatorStyle { DontShow, Large, Small };

// "android", "ios", "other": also the words of the "app.platform" setting.
std::span<const std::pair<PlatformKind, std::string_view>> enumEntries(PlatformKind);

// What the game asks of the device. The desktop keeps the state and lets a back end (the
// window) act on it; an Android build would forward to the system.
class Device {
public:
    static constexpr int NeverSleep = -1;
    // Hands a checked URL to the system; tests record it instead.
    using UrlOpener = std::function<void(const std::string& url)>;

    // `quit` asks the engine to stop. Until setUrlOpener, URLs are only logged, so that tests
    // and headless runs never launch anything.
    Device(Log& log, std::function<void()> quit);

    struct Identity {
        std::string packageIdentifier;
        bool developmentBuild = false;
        PlatformKind platform = PlatformKind::Android;
    };

    void setIdentity(Identity identity) { identity_ = std::move(identity); }
    const std::string& packageIdentifier() const { return identity_.packageIdentifier; }
    bool isDevelopmentBuild() const { return identity_.developmentBuild; }
    PlatformKind platform() const { return identity_.platform; }

    // The screen in pixels; the window back end keeps it current (headless: 1280 x 720).
    int screenWidth() const { return screenWidth_; }
    int screenHeight() const { return screenHeight_; }
    void setScreenSize(int width, int height) {
        screenWidth_ = width;
        screenHeight_ = height;
    }
    // Pixel rows at the top and bottom of the screen that a banner keeps for itself; the game's
    // screens lay out in the rest.
    int reservedTop() const { return reservedTop_; }
    int reservedBottom() const { return reservedBottom_; }
    void setReservedRows(int top, int bottom) {
        reservedTop_ = top;
        reservedBottom_ = bottom;
    }
    // Pixels along each edge that a notch, rounded corners or the system's bars make unsafe for
    // controls; the game's screens and a banner keep inside them.
    struct Insets {
        int left = 0;
        int top = 0;
        int right = 0;
        int bottom = 0;
    };
    const Insets& safeAreaInsets() const { return safeArea_; }
    void setSafeAreaInsets(Insets insets) { safeArea_ = insets; }
    // The screens are laid out for 1280 x 720 and scaled by the smaller of the width and height
    // ratios, so the whole reference screen fits on any shape; anchors spread it over the rest.
    static constexpr float ReferenceWidth = 1280;
    static constexpr float ReferenceHeight = 720;
    static float layoutScale(float width, float height) {
        return std::min(width / ReferenceWidth, height / ReferenceHeight);
    }

    int sleepTimeout() const { return sleepTimeout_; }
    void setSleepTimeout(int timeout);
    // The window back end listens so it can keep the screen saver off.
    void onSleepTimeoutChanged(std::function<void(int)> listener) { sleepListener_ = std::move(listener); }

    ActivityIndicatorStyle activityIndicatorStyle() const { return indicatorStyle_; }
    void setActivityIndicatorStyle(ActivityIndicatorStyle style) { indicatorStyle_ = style; }
    void startActivityIndicator() { indicatorRunning_ = true; }
    void stopActivityIndicator() { indicatorRunning_ = false; }
    bool activityIndicatorRunning() const { return indicatorRunning_; }

    // Opens http, https and market URLs with the opener; anything else, the empty URL included,
    // is refused with one log line.
    void openURL(std::string url);
    void setUrlOpener(UrlOpener opener) { urlOpener_ = std::move(opener); }
    void quit() { quit_(); }

private:
    Log& log_;
    std::function<void()> quit_;
    UrlOpener urlOpener_;
    Identity identity_;
    int screenWidth_ = 1280;
    int screenHeight_ = 720;
    int reservedTop_ = 0;
    int reservedBottom_ = 0;
    Insets safeArea_;
    // The system default: let the screen dim.
    int sleepTimeout_ = -2;
    std::function<void(int)> sleepListener_;
    ActivityIndicatorStyle indicatorStyle_ = ActivityIndicatorStyle::DontShow;
    bool indicatorRunning_ = false;
};

// The desktop's opener: runs xdg-open with the URL as its only argument, without a shell and
// without waiting; a failure to start it is logged.
Device::UrlOpener desktopUrlOpener(Log& log);

}  // namespace platform
