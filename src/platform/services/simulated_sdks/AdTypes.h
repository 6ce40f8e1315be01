#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace platform {

class Texture;

// Pictures of an ad are made by the ad SDK and shared by everyone who shows them.
using TexturePtr = std::shared_ptr<const Texture>;

enum class AdFormat { Banner, Interstitial, RewardedVideo };

// The standard banner sizes, numbered as scene data and the mediation number them. The smart
// banner spans the screen's width, with a height that follows the screen's height.
enum class AdSize : std::int32_t { Banner = 0, MediumRectangle = 1, IABBanner = 2, Leaderboard = 3, SmartBanner = 4 };

enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

struct PixelSize {
    int width = 0;
    int height = 0;
};

struct Reward {
    std::string type;
    double amount = 0;
};

// A plain request: the game asks for no targeting, keywords or test devices.
struct AdRequest {};

// "banner", "interstitial", "rewardedVideo": also the words of the "ads.unsupported" setting.
std::span<const std::pair<AdFormat, std::string_view>> enumEntries(AdFormat);
std::span<const std::pair<AdSize, std::string_view>> enumEntries(AdSize);
std::span<const std::pair<AdPosition, std::string_view>> enumEntries(AdPosition);
// Desktop pixels are taken as the phone's density-independent points.
PixelSize bannerPixels(AdSize size, int screenWidth, int screenHeight);

}  // namespace platform
