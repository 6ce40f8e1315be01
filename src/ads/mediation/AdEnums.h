#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <utility>

#include "platform/services/simulated_sdks/AdTypes.h"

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

// The SDK's standard banner sizes, under the mediation's name.
using BannerSize = platform::AdSize;

enum class AndroidStore : std::int32_t { Google = 0, Amazon = 1 };

std::span<const std::pair<AdNetwork, std::string_view>> enumEntries(AdNetwork);
std::span<const std::pair<AndroidStore, std::string_view>> enumEntries(AndroidStore);

}  // namespace ads
