/*
 * Turns ad enums into their text names and a banner size into pixels. In each switch the last case
 * breaks out to the return below, so a value outside the enumerators gets that same result instead
 * of running off the end. The position entries take their strings from adPositionName, so the
 * table and the names cannot differ.
 */
#include "platform/ads/AdTypes.h"

#include <array>

namespace platform {

std::string_view adFormatName(AdFormat format) {
    switch (format) {
        case AdFormat::Banner:
            return "banner";
        case AdFormat::Interstitial:
            return "interstitial";
        case AdFormat::RewardedVideo:
            break;
    }
    return "rewardedVideo";
}

std::string_view adSizeName(AdSize size) {
    switch (size) {
        case AdSize::Banner:
            return "Banner";
        case AdSize::MediumRectangle:
            return "MediumRectangle";
        case AdSize::IABBanner:
            return "IABBanner";
        case AdSize::Leaderboard:
            return "Leaderboard";
        case AdSize::SmartBanner:
            break;
    }
    return "SmartBanner";
}

std::string_view adPositionName(AdPosition position) {
    switch (position) {
        case AdPosition::Top:
            return "Top";
        case AdPosition::Bottom:
            return "Bottom";
        case AdPosition::TopLeft:
            return "TopLeft";
        case AdPosition::TopRight:
            return "TopRight";
        case AdPosition::BottomLeft:
            return "BottomLeft";
        case AdPosition::BottomRight:
            return "BottomRight";
        case AdPosition::Center:
            break;
    }
    return "Center";
}

// The unnamed parameter carries no value; its type alone picks this overload.
std::span<const std::pair<AdPosition, std::string_view>> enumEntries(AdPosition) {
    using enum AdPosition;
    // Static, because the returned span only points at the array and must stay valid after the
    // call.
    static const std::array<std::pair<AdPosition, std::string_view>, 7> entries{{
        {Top, adPositionName(Top)},
        {Bottom, adPositionName(Bottom)},
        {TopLeft, adPositionName(TopLeft)},
        {TopRight, adPositionName(TopRight)},
        {BottomLeft, adPositionName(BottomLeft)},
        {BottomRight, adPositionName(BottomRight)},
        {Center, adPositionName(Center)},
    }};
    return entries;
}

PixelSize bannerPixels(AdSize size, int screenWidth, int screenHeight) {
    switch (size) {
        case AdSize::Banner:
            return {320, 50};
        case AdSize::MediumRectangle:
            return {300, 250};
        case AdSize::IABBanner:
            return {468, 60};
        case AdSize::Leaderboard:
            return {728, 90};
        case AdSize::SmartBanner:
            break;
    }
    // Smart banners span the screen width and step in height: a screen 400 high gives 32, 401 to
    // 720 gives 50, and 721 gives 90.
    const int height = screenHeight <= 400 ? 32 : screenHeight <= 720 ? 50 : 90;
    return {screenWidth, height};
}

}  // namespace platform
