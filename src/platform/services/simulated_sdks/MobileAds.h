#pragma once

#include <memory>
#include <string>

#include "platform/services/simulated_sdks/AdTypes.h"
#include "platform/services/simulated_sdks/NativeAdLoader.h"

namespace platform {

class Ad;
class AdEventQueue;
class BannerView;
class CustomTemplateAd;
class InterstitialAd;
class NativeAppInstallAd;
class NativeContentAd;
class RewardedVideoAd;

// The mobile ads SDK as the game sees it: it makes the ad objects, and its back end decides
// what becomes of each load and show. Outcomes are reported through report...(), which queue
// the event for the next delivery (the Ads system's beginFrame); an ad that is gone by then
// gets nothing.
class MobileAds {
public:
    explicit MobileAds(AdEventQueue& events) : events_(events) {}
    virtual ~MobileAds();
    MobileAds(const MobileAds&) = delete;
    MobileAds& operator=(const MobileAds&) = delete;

    void initialize(const std::string& applicationId);
    std::shared_ptr<BannerView> createBanner(std::string adUnit, AdSize size, AdPosition position);
    std::shared_ptr<InterstitialAd> createInterstitial(std::string adUnit);
    RewardedVideoAd& rewardedVideo();
    std::shared_ptr<NativeAdLoader> createNativeLoader(std::string adUnit, NativeAdKinds kinds);

protected:
    // The loaded event marks the ad loaded as it is delivered, not before.
    void reportLoaded(Ad& ad);
    void reportFailedToLoad(Ad& ad, std::string message);
    void reportOpening(Ad& ad);
    void reportClosed(Ad& ad);
    void reportLeftApplication(Ad& ad);
    void reportStarted(RewardedVideoAd& ad);
    void reportRewarded(RewardedVideoAd& ad, Reward reward);
    void reportLoaded(NativeAdLoader& loader, std::shared_ptr<NativeAppInstallAd> ad);
    void reportLoaded(NativeAdLoader& loader, std::shared_ptr<NativeContentAd> ad);
    void reportLoaded(NativeAdLoader& loader, std::shared_ptr<CustomTemplateAd> ad);
    void reportFailedToLoad(NativeAdLoader& loader, std::string message);

private:
    friend class Ad;
    friend class BannerView;
    friend class NativeAdLoader;

    // Back-end hooks. `record` sees every command the game gives, as one readable line.
    virtual void record(const std::string& /*call*/) {}
    virtual void adCreated(const std::shared_ptr<Ad>& /*ad*/) {}
    virtual void nativeLoaderCreated(const std::shared_ptr<NativeAdLoader>& /*loader*/) {}
    virtual void loadRequested(Ad& ad) = 0;
    // Only for a loaded ad, which is no longer loaded: a full-screen ad shows once.
    virtual void showRequested(Ad& ad) = 0;
    virtual void nativeLoadRequested(NativeAdLoader& loader) = 0;

    template <class Target, class Action>
    void post(Target& target, Action action);

    AdEventQueue& events_;
    std::shared_ptr<RewardedVideoAd> rewardedVideo_;
};

}  // namespace platform
