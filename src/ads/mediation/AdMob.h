#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/services/simulated_sdks/AdEvent.h"
#include "platform/services/simulated_sdks/AdTypes.h"

namespace platform {
class BannerView;
class InterstitialAd;
class NativeAdLoader;
class NativeAppInstallAd;
class NativeContentAd;
class RewardedVideoAd;
}  // namespace platform

namespace ads {

// The thin layer over the mobile ads SDK of the current engine: it loads and shows what the
// mediation singleton asks for and reports interstitial events through four callbacks. It
// decides nothing itself. Make it with std::make_shared: the SDK's events reach it through a
// weak reference, so an adapter that is gone gets none.
class AdMob : public std::enable_shared_from_this<AdMob> {
public:
    AdMob() = default;
    AdMob(const AdMob&) = delete;
    AdMob& operator=(const AdMob&) = delete;

    std::shared_ptr<platform::BannerView> bannerView;
    // The SDK's single rewarded-video object, once requested.
    platform::RewardedVideoAd* rewardBasedVideo = nullptr;
    // Raised for the plain and the house interstitial alike.
    platform::AdEvent<> InterstitialShown;
    platform::AdEvent<> InterstitialClosed;
    platform::AdEvent<> InterstitialFailed;
    platform::AdEvent<> InterstitialLoaded;
    // The last native ads that arrived; each flag stays up until the singleton takes the ad.
    std::shared_ptr<platform::NativeAppInstallAd> appInstallAd;
    std::shared_ptr<platform::NativeContentAd> contentAd;
    bool appInstallAdLoaded = false;
    bool contentAdLoaded = false;

    // In a development build the banner, interstitial and rewarded requests load the SDK's
    // public sample units instead of the given ones; native requests always use theirs.
    void RequestBanner(const std::string& adID, platform::AdSize size, platform::AdPosition position);
    void ShowAdmobBanner();
    void HideAdmobBanner();
    void RequestInterstitial(const std::string& adUnitId);
    bool ShowInterstitial();
    void RequestHouseInterstitial(const std::string& adUnitId);
    bool ShowHouseInterstitial();
    void RequestRewardBasedVideo(const std::string& adUnitId);
    void RequestNativeAdvanced(const std::string& AdUnitID);

    void HandleOnAdLoaded();
    void HandleOnAdFailedToLoad(const std::string& message);
    void HandleOnAdOpened();
    void HandleOnAdClosed();
    void HandleOnAdLeavingApplication();

    void HandleInterstitialOpened();
    void HandleInterstitialFailed(const platform::InterstitialAd& sender);
    void HandleInterstitialLoaded();
    void HandleInterstitialClosed();

    void HandleRewardBasedVideoLoaded();
    void HandleRewardBasedVideoFailedToLoad(const std::string& message);
    void HandleRewardBasedVideoOpened();
    void HandleRewardBasedVideoStarted();
    void HandleRewardBasedVideoClosed();
    void HandleRewardBasedVideoRewarded(const platform::Reward& reward);
    void HandleRewardBasedVideoLeftApplication();

private:
    void HandleNativeAdFailedToLoad(const std::string& message);
    void HandleNativeAppInstallAdLoaded(const std::shared_ptr<platform::NativeAppInstallAd>& ad);
    void HandleNativeContentAdLoaded(const std::shared_ptr<platform::NativeContentAd>& ad);

    std::shared_ptr<platform::InterstitialAd> newInterstitial(const std::string& adUnitId);
    void holdWhileOnScreen(const std::shared_ptr<platform::InterstitialAd>& ad);
    void attachRewardedVideoHandlers();
    void nativeLoaderReported(const platform::NativeAdLoader* loader);
    template <class... Args>
    auto handler(void (AdMob::*method)(Args...));

    std::shared_ptr<platform::InterstitialAd> interstitial;
    std::shared_ptr<platform::InterstitialAd> houseInterstitial;
    // The SDK reports only to ads still held, and a reload may replace an interstitial while
    // it is up: each one that opened is held here until its close has been heard.
    std::vector<std::shared_ptr<platform::InterstitialAd>> onScreen;
    // A loader must live until it reports, and several may be loading at once. One that has
    // reported goes at the next request, so whatever else it reported in the same delivery
    // still arrives.
    struct NativeRequest {
        std::shared_ptr<platform::NativeAdLoader> loader;
        bool reported = false;
    };
    std::vector<NativeRequest> nativeLoaders;
};

}  // namespace ads
