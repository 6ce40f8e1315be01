#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <utility>

namespace ads {

// The ad sources a sequence can name; scene data and the log use these names.
enum class AdNetwork : std::int32_t {
    EMPTY = 0,
    ADMOBINTERSTITIAL = 1,
    ADMOBHOUSEINTERSTITIAL = 2,
    TAVRENINTERSTITIAL = 3,
    ADMOBREWARDEDVIDEO = 4,
    OrviaVideo = 5,
    OrviaRewardedVideo = 6,
};

// The last interstitial event the adapter reported.
enum class InterstitalState : std::int32_t { Unknown = 0, Loaded = 1, NotLoaded = 2, Shown = 3, Closed = 4 };

// Each stands for the standard banner size of the same name.
enum class BannerSize : std::int32_t { Banner = 0, MediumRectangle = 1, IABBanner = 2, Leaderboard = 3, SmartBanner = 4 };

enum class AndroidStore : std::int32_t { Google = 0, Amazon = 1 };

std::span<const std::pair<AdNetwork, std::string_view>> enumEntries(AdNetwork);
std::span<const std::pair<BannerSize, std::string_view>> enumEntries(BannerSize);
std::span<const std::pair<AndroidStore, std::string_view>> enumEntries(AndroidStore);

}  // namespace ads
