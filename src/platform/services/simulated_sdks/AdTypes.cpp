/*
 * Gives the ad enums their words and turns a banner size into pixels. The tables are static, so
 * the spans handed out stay valid after the call.
 */
#include "platform/services/simulated_sdks/AdTypes.h"

#include <array>

namespace platform {

// The unnamed parameter only selects the overload; its value is ignored.
std::span<const std::pair<AdFormat, std::string_view>> enumEntries(AdFormat) {
    using enum AdFormat;
    // These words must stay in step with the ones AdSimulatorConfig accepts for "ads.unsupported".
    static constexpr std::array<std::pair<AdFormat, std::string_view>, 3> entries{{
        {Banner, "banner"},
        {Interstitial, "interstitial"},
        {RewardedVideo, "rewardedVideo"},
    }};
    return entries;
}

std::span<const std::pair<AdSize, std::string_view>> enumEntries(AdSize) {
    using enum AdSize;
    static constexpr std::array<std::pair<AdSize, std::string_view>, 5> entries{{
        {Banner, "Banner"},
        {MediumRectangle, "MediumRectangle"},
        {IABBanner, "IABBanner"},
        {Leaderboard, "Leaderboard"},
        {SmartBanner, "SmartBanner"},
    }};
    return entries;
}

std::span<const std::pair<AdPosition, std::string_view>> enumEntries(AdPosition) {
    using enum AdPosition;
    static constexpr std::array<std::pair<AdPosition, std::string_view>, 7> entries{{
        {Top, "Top"},
        {Bottom, "Bottom"},
        {TopLeft, "TopLeft"},
        {TopRight, "TopRight"},
        {BottomLeft, "BottomLeft"},
        {BottomRight, "BottomRight"},
        {Center, "Center"},
    }};
    return entries;
}

// The screen's measures matter for the smart banner alone; the other sizes are fixed.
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
    // Both limits are inclusive: a 1280 by 720 screen gets a strip of 1280 by 50, and one row more
    // makes it 90 high.
    const int height = screenHeight <= 400 ? 32 : screenHeight <= 720 ? 50 : 90;
    return {screenWidth, height};
}

}  // namespace platform
