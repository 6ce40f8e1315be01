#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/services/simulated_sdks/MobileAds.h"

namespace platform {

// The mobile ads SDK for tests: nothing happens by itself. It records every command the game
// gives, and the test decides what each ad does with report...(); the events reach the game
// on the next frame, in the order reported.
class ScriptedMobileAds : public MobileAds {
public:
    using MobileAds::MobileAds;

    // One line per command, e.g. "create banner unit-1 SmartBanner Top", "load interstitial
    // unit-2", "show rewardedVideo unit-3", "load nativeLoader unit-4".
    const std::vector<std::string>& calls() const { return calls_; }

    // The last one the game made that still exists; std::logic_error when there is none.
    BannerView& banner() const;
    InterstitialAd& interstitial() const;
    NativeAdLoader& nativeLoader() const;

    using MobileAds::reportClosed;
    using MobileAds::reportFailedToLoad;
    using MobileAds::reportLeftApplication;
    using MobileAds::reportLoaded;
    using MobileAds::reportOpening;
    using MobileAds::reportRewarded;
    using MobileAds::reportStarted;

private:
    void record(const std::string& call) override { calls_.push_back(call); }
    void adCreated(const std::shared_ptr<Ad>& ad) override;
    void nativeLoaderCreated(const std::shared_ptr<NativeAdLoader>& loader) override { loader_ = loader; }
    void loadRequested(Ad&) override {}
    void showRequested(Ad&) override {}
    void nativeLoadRequested(NativeAdLoader&) override {}

    std::vector<std::string> calls_;
    std::weak_ptr<BannerView> banner_;
    std::weak_ptr<InterstitialAd> interstitial_;
    std::weak_ptr<NativeAdLoader> loader_;
};

}  // namespace platform
