#pragma once

#include "platform/services/simulated_sdks/Ad.h"

namespace platform {

// A full-screen ad with a close control. show() does nothing unless the ad has loaded.
class InterstitialAd : public Ad {
public:
    InterstitialAd(MobileAds& sdk, std::string adUnit) : Ad(sdk, AdFormat::Interstitial, std::move(adUnit)) {}

    using Ad::show;
};

}  // namespace platform
