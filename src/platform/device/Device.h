#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

enum class PlatformKind { Android, IPhonePlayer, Other };
enum class ActivityIndicatorStyle { DontShow, Large, Small };

// Parses "android", "ios" or "other"; nullopt for anything else.
std::optional<PlatformKind> parsePlatformKind(std::string_view text);
std::string_view platformKindName(PlatformKind kind);

// What the game asks of the device. The desktop keeps the state and lets a back end (the
// window) act on it; an Android build would forward to the system.
class Device {
public:
    static constexpr int NeverSleep = -1;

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

    int sleepTimeout() const { return sleepTimeout_; }
    void setSleepTimeout(int timeout);
    // The window back end listens so it can keep the screen saver off.
    void onSleepTimeoutChanged(std::function<void(int)> listener) { sleepListener_ = std::move(listener); }

    ActivityIndicatorStyle activityIndicatorStyle() const { return indicatorStyle_; }
    void setActivityIndicatorStyle(ActivityIndicatorStyle style) { indicatorStyle_ = style; }
    void startActivityIndicator() { indicatorRunning_ = true; }
    void stopActivityIndicator() { indicatorRunning_ = false; }
    bool activityIndicatorRunning() const { return indicatorRunning_; }

private:
    Identity identity_;
    int screenWidth_ = 1280;
    int screenHeight_ = 720;
    // The system default: let the screen dim.
    int sleepTimeout_ = -2;
    std::function<void(int)> sleepListener_;
    ActivityIndicatorStyle indicatorStyle_ = ActivityIndicatorStyle::DontShow;
    bool indicatorRunning_ = false;
};

}  // namespace platform
