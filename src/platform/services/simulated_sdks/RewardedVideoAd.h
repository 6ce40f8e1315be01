#pragma once

#include "platform/services/simulated_sdks/Ad.h"

namespace platform {

// The SDK's single rewarded-video object: each load names its ad unit. A video watched to
// the end raises onRewarded before onClosed; one closed early raises only onClosed.
class RewardedVideoAd : public Ad {
public:
    explicit RewardedVideoAd(MobileAds& sdk) : Ad(sdk, AdFormat::RewardedVideo, "") {}

    void load(const AdRequest& request, std::string adUnit);
    using Ad::show;

    AdEvent<> onStarted;
    AdEvent<const Reward&> onRewarded;
};

}  // namespace platform
