/*
 * Maps platform kinds to and from their text names, and passes sleep timeout changes on to a
 * listener.
 */
#include "platform/device/Device.h"

namespace platform {

std::optional<PlatformKind> parsePlatformKind(std::string_view text) {
    if (text == "android") return PlatformKind::Android;
    if (text == "ios") return PlatformKind::IPhonePlayer;
    if (text == "other") return PlatformKind::Other;
    return std::nullopt;
}

std::string_view platformKindName(PlatformKind kind) {
    switch (kind) {
        case PlatformKind::Android: return "android";
        case PlatformKind::IPhonePlayer: return "ios";
        case PlatformKind::Other: return "other";
    }
    return "other";
}

void Device::setSleepTimeout(int timeout) {
    // Stored before the call, so a listener reading sleepTimeout() sees the new value; setting the
    // same value again still notifies.
    sleepTimeout_ = timeout;
    if (sleepListener_) sleepListener_(timeout);
}

}  // namespace platform
