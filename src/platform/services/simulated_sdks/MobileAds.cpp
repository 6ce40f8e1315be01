/*
 * Creates the ads and turns a network's reports into events on them. Each create method records
 * the call, makes the object and hands it to a hook (adCreated or nativeLoaderCreated) where a
 * back end can take note of it. The report methods do not raise an event directly: they post an
 * action to the queue, which runs it on the ad or loader if that is still alive at delivery.
 */
#include "platform/services/simulated_sdks/MobileAds.h"

#include "platform/services/simulated_sdks/AdEventQueue.h"
#include "platform/services/simulated_sdks/BannerView.h"
#include "platform/services/simulated_sdks/CustomTemplateAd.h"
#include "platform/services/simulated_sdks/InterstitialAd.h"
#include "platform/services/simulated_sdks/NativeAppInstallAd.h"
#include "platform/services/simulated_sdks/NativeContentAd.h"
#include "platform/services/simulated_sdks/RewardedVideoAd.h"
#include "platform/core/engine/EnumNames.h"

namespace platform {

MobileAds::~MobileAds() = default;

void MobileAds::initialize(const std::string& applicationId) { record("initialize " + applicationId); }

std::shared_ptr<BannerView> MobileAds::createBanner(std::string adUnit, AdSize size, AdPosition position) {
    // Recorded first, since adUnit is moved from in the next step.
    record("create banner " + adUnit + " " + std::string(enumName(size)) + " " + std::string(enumName(position)));
    auto banner = std::make_shared<BannerView>(*this, std::move(adUnit), size, position);
    adCreated(banner);
    return banner;
}

std::shared_ptr<InterstitialAd> MobileAds::createInterstitial(std::string adUnit) {
    record("create interstitial " + adUnit);
    auto interstitial = std::make_shared<InterstitialAd>(*this, std::move(adUnit));
    adCreated(interstitial);
    return interstitial;
}

RewardedVideoAd& MobileAds::rewardedVideo() {
    // One rewarded video serves the whole SDK: it is made on first use, so the hook hears of it
    // once, and the reference stays valid as long as this object keeps it.
    if (!rewardedVideo_) {
        rewardedVideo_ = std::make_shared<RewardedVideoAd>(*this);
        adCreated(rewardedVideo_);
    }
    return *rewardedVideo_;
}

std::shared_ptr<NativeAdLoader> MobileAds::createNativeLoader(std::string adUnit, NativeAdKinds kinds) {
    record("create nativeLoader " + adUnit + " " + nativeKindsText(kinds));
    auto loader = std::make_shared<NativeAdLoader>(*this, std::move(adUnit), std::move(kinds));
    nativeLoaderCreated(loader);
    return loader;
}

// Holds the target weakly: the game may drop an ad before its event is delivered.
template <class Target, class Action>
void MobileAds::post(Target& target, Action action) {
    // Needs a target already owned by a shared_ptr, which is why the create methods use
    // make_shared and why nothing can be reported from an ad's constructor. The cast restores the
    // type the action expects.
    std::weak_ptr<Target> weak = std::static_pointer_cast<Target>(target.shared_from_this());
    events_.post([weak, action = std::move(action)] {
        // The locked pointer keeps the target alive while the action runs, even if a handler drops
        // the game's last reference to it.
        if (auto alive = weak.lock()) action(*alive);
    });
}

void MobileAds::reportLoaded(Ad& ad) {
    post(ad, [](Ad& target) {
        // Set at delivery rather than at the report, so the ad does not count as loaded before the
        // game can hear of it, and before the event is raised, so a handler can show the ad at
        // once.
        target.loaded_ = true;
        target.onLoaded.raise();
    });
}

void MobileAds::reportFailedToLoad(Ad& ad, std::string message) {
    post(ad, [message = std::move(message)](Ad& target) { target.onFailedToLoad.raise(message); });
}

void MobileAds::reportOpening(Ad& ad) {
    post(ad, [](Ad& target) { target.onOpening.raise(); });
}

void MobileAds::reportClosed(Ad& ad) {
    post(ad, [](Ad& target) { target.onClosed.raise(); });
}

void MobileAds::reportLeftApplication(Ad& ad) {
    post(ad, [](Ad& target) { target.onLeavingApplication.raise(); });
}

void MobileAds::reportStarted(RewardedVideoAd& ad) {
    post(ad, [](RewardedVideoAd& target) { target.onStarted.raise(); });
}

void MobileAds::reportRewarded(RewardedVideoAd& ad, Reward reward) {
    // The action owns the reward, so the caller's copy may be gone by the time of delivery.
    post(ad, [reward = std::move(reward)](RewardedVideoAd& target) { target.onRewarded.raise(reward); });
}

void MobileAds::reportLoaded(NativeAdLoader& loader, std::shared_ptr<NativeAppInstallAd> ad) {
    // Here the loader is held weakly but the ad strongly: the queued action may be its only owner
    // until a handler takes it. If the loader has gone, the ad is released with the action.
    post(loader, [ad = std::move(ad)](NativeAdLoader& target) { target.onAppInstallAdLoaded.raise(ad); });
}

void MobileAds::reportLoaded(NativeAdLoader& loader, std::shared_ptr<NativeContentAd> ad) {
    post(loader, [ad = std::move(ad)](NativeAdLoader& target) { target.onContentAdLoaded.raise(ad); });
}

void MobileAds::reportLoaded(NativeAdLoader& loader, std::shared_ptr<CustomTemplateAd> ad) {
    post(loader, [ad = std::move(ad)](NativeAdLoader& target) { target.onCustomTemplateAdLoaded.raise(ad); });
}

void MobileAds::reportFailedToLoad(NativeAdLoader& loader, std::string message) {
    post(loader, [message = std::move(message)](NativeAdLoader& target) { target.onFailedToLoad.raise(message); });
}

}  // namespace platform
