/*
 * Adapts the simulated ads SDK to the mediation for banners, interstitials, rewarded videos and
 * native ads. A request gets an SDK object, attaches listeners and only then loads it, so that no
 * event of the load is missed. Interstitial listeners raise the adapter's own events as well as
 * logging, native ones store the ad that arrived, and those for banners and rewarded videos only
 * log. Listeners refer to the adapter weakly, so it must be owned by a shared_ptr before the first
 * request.
 */
#include "ads/mediation/AdMob.h"

#include <algorithm>

#include "platform/services/simulated_sdks/Ads.h"
#include "platform/services/simulated_sdks/BannerView.h"
#include "platform/services/simulated_sdks/InterstitialAd.h"
#include "platform/services/simulated_sdks/MobileAds.h"
#include "platform/services/simulated_sdks/NativeAdLoader.h"
#include "platform/services/simulated_sdks/RewardedVideoAd.h"
#include "platform/core/engine/Decimal.h"
#include "platform/core/engine/Engine.h"
#include "platform/services/device/Device.h"

namespace ads {

namespace {

// The SDK maker's public sample units, which never bill anyone.
constexpr const char* SampleBannerUnit = "ca-app-pub-3940256099942544/6300978111";
constexpr const char* SampleInterstitialUnit = "ca-app-pub-3940256099942544/1033173712";
constexpr const char* SampleRewardedUnit = "ca-app-pub-3940256099942544/5224354917";

// Looked up on each call, so it follows whichever engine is current.
platform::MobileAds& sdk() { return platform::Engine::current().system<platform::Ads>().mobileAds(); }

platform::Log& log() { return platform::Engine::current().log(); }

// A development build uses the sample whatever id was given, even an empty one; other builds pass
// the id through unchanged.
std::string unitFor(const std::string& given, const char* sample) {
    return platform::Engine::current().device().isDevelopmentBuild() ? sample : given;
}

// How an interstitial reads in the log.
std::string textForm(const platform::InterstitialAd& ad) { return "InterstitialAd(" + ad.adUnit() + ")"; }

}  // namespace

// A listener that calls `method` while this adapter lives, and does nothing afterwards.
template <class... Args>
auto AdMob::handler(void (AdMob::*method)(Args...)) {
    // The weak pointer keeps a listener stored in an SDK object from prolonging the adapter's
    // life, and lock() holds the adapter for the length of one call. On an adapter that no
    // shared_ptr owns, weak_from_this() is empty and events are dropped without a word.
    return [self = weak_from_this(), method](Args... args) {
        if (const auto alive = self.lock()) ((*alive).*method)(args...);
    };
}

// A further request puts a new banner in bannerView in place of the earlier one.
void AdMob::RequestBanner(const std::string& adID, platform::AdSize size, platform::AdPosition position) {
    bannerView = sdk().createBanner(unitFor(adID, SampleBannerUnit), size, position);
    bannerView->onLoaded.add(handler(&AdMob::HandleOnAdLoaded));
    bannerView->onFailedToLoad.add(handler(&AdMob::HandleOnAdFailedToLoad));
    bannerView->onOpening.add(handler(&AdMob::HandleOnAdOpened));
    bannerView->onClosed.add(handler(&AdMob::HandleOnAdClosed));
    bannerView->onLeavingApplication.add(handler(&AdMob::HandleOnAdLeavingApplication));
    bannerView->load({});
}

// RequestBanner must have run first, as it is what sets bannerView; the same goes for hiding.
void AdMob::ShowAdmobBanner() { bannerView->show(); }

void AdMob::HideAdmobBanner() { bannerView->hide(); }

// Replaces the ad held here, loaded or not. One that is on screen at that moment lives on in
// onScreen until it closes.
void AdMob::RequestInterstitial(const std::string& adUnitId) { interstitial = newInterstitial(adUnitId); }

// The house ad has its own slot but the same listeners, so the interstitial events do not tell
// which of the two ads they concern.
void AdMob::RequestHouseInterstitial(const std::string& adUnitId) { houseInterstitial = newInterstitial(adUnitId); }

std::shared_ptr<platform::InterstitialAd> AdMob::newInterstitial(const std::string& adUnitId) {
    auto ad = sdk().createInterstitial(unitFor(adUnitId, SampleInterstitialUnit));
    ad->onLoaded.add(handler(&AdMob::HandleInterstitialLoaded));
    ad->onOpening.add(handler(&AdMob::HandleInterstitialOpened));
    ad->onClosed.add(handler(&AdMob::HandleInterstitialClosed));
    // Written out because handler() passes on only the event's own arguments, and this one needs
    // the ad. The ad is captured weakly: a shared_ptr to it inside its own listener would be a
    // cycle that never frees it.
    ad->onFailedToLoad.add([self = weak_from_this(), sender = std::weak_ptr(ad)](const std::string&) {
        const auto alive = self.lock();
        const auto ad = sender.lock();
        if (alive && ad) alive->HandleInterstitialFailed(*ad);
    });
    holdWhileOnScreen(ad);
    ad->load({});
    return ad;
}

// Keeps a shared_ptr to an ad from its opening to its close, so that a new request, which
// overwrites the slot, cannot destroy an ad the player is still looking at.
void AdMob::holdWhileOnScreen(const std::shared_ptr<platform::InterstitialAd>& ad) {
    ad->onOpening.add([self = weak_from_this(), sender = std::weak_ptr(ad)] {
        const auto alive = self.lock();
        const auto opened = sender.lock();
        if (alive && opened) alive->onScreen.push_back(opened);
    });
    // Added after the closed handler, so the close is reported before the ad is let go.
    ad->onClosed.add([self = weak_from_this(), sender = ad.get()] {
        // The raw pointer is only compared, never followed, so it needs no lock.
        if (const auto alive = self.lock())
            std::erase_if(alive->onScreen, [sender](const auto& held) { return held.get() == sender; });
    });
}

// False means nothing was shown, because no ad was requested or it has not loaded. True means only
// that show() was called; the opening itself is reported by InterstitialShown.
bool AdMob::ShowInterstitial() {
    if (!interstitial || !interstitial->isLoaded()) return false;
    interstitial->show();
    return true;
}

bool AdMob::ShowHouseInterstitial() {
    if (!houseInterstitial || !houseInterstitial->isLoaded()) return false;
    houseInterstitial->show();
    return true;
}

void AdMob::RequestRewardBasedVideo(const std::string& adUnitId) {
    const std::string unit = unitFor(adUnitId, SampleRewardedUnit);
    platform::RewardedVideoAd& video = sdk().rewardedVideo();
    // The object is the SDK's own and lasts: one set of handlers logs each event once.
    if (rewardBasedVideo != &video) {
        // Set before the handlers are attached, since attaching goes through this pointer. A
        // second request finds the same address, adds no handlers and goes straight to the load.
        rewardBasedVideo = &video;
        attachRewardedVideoHandlers();
    }
    rewardBasedVideo->load({}, unit);
}

void AdMob::attachRewardedVideoHandlers() {
    rewardBasedVideo->onLoaded.add(handler(&AdMob::HandleRewardBasedVideoLoaded));
    rewardBasedVideo->onFailedToLoad.add(handler(&AdMob::HandleRewardBasedVideoFailedToLoad));
    rewardBasedVideo->onOpening.add(handler(&AdMob::HandleRewardBasedVideoOpened));
    rewardBasedVideo->onStarted.add(handler(&AdMob::HandleRewardBasedVideoStarted));
    rewardBasedVideo->onRewarded.add(handler(&AdMob::HandleRewardBasedVideoRewarded));
    rewardBasedVideo->onClosed.add(handler(&AdMob::HandleRewardBasedVideoClosed));
    rewardBasedVideo->onLeavingApplication.add(handler(&AdMob::HandleRewardBasedVideoLeftApplication));
}

// Each request has its own loader, kept in nativeLoaders so that it outlives this call, and
// several can be pending at once.
void AdMob::RequestNativeAdvanced(const std::string& AdUnitID) {
    log().info("Requesting NativeAdvanced Id Across Unit ID : " + AdUnitID);
    // Content ads are asked for too, so that the content panels can ever be filled.
    auto loader = sdk().createNativeLoader(AdUnitID, {.appInstall = true, .content = true, .customTemplateIds = {}});
    loader->onContentAdLoaded.add(handler(&AdMob::HandleNativeContentAdLoaded));
    loader->onFailedToLoad.add(handler(&AdMob::HandleNativeAdFailedToLoad));
    loader->onAppInstallAdLoaded.add(handler(&AdMob::HandleNativeAppInstallAdLoaded));
    // The generic parameter lets one lambda serve all three events, which carry a message or
    // either kind of ad. The loader's address serves only to find its entry.
    auto reported = [self = weak_from_this(), done = loader.get()](const auto&) {
        if (const auto alive = self.lock()) alive->nativeLoaderReported(done);
    };
    // Added after the handlers above, so an ad is stored before its request is marked as reported.
    loader->onContentAdLoaded.add(reported);
    loader->onFailedToLoad.add(reported);
    loader->onAppInstallAdLoaded.add(reported);
    loader->load({});
    // Finished loaders are dropped here, at the next request, and not from their own callback,
    // where a loader would be destroyed while still calling its listeners. With A reported and B
    // pending, requesting C removes A and leaves B and C.
    std::erase_if(nativeLoaders, [](const NativeRequest& request) { return request.reported; });
    nativeLoaders.push_back({std::move(loader), false});
}

// Only marks the entry; an address that is not in the list changes nothing.
void AdMob::nativeLoaderReported(const platform::NativeAdLoader* loader) {
    for (NativeRequest& request : nativeLoaders)
        if (request.loader.get() == loader) request.reported = true;
}

void AdMob::HandleOnAdLoaded() { log().info("OnAdLoaded event received."); }

void AdMob::HandleOnAdFailedToLoad(const std::string& message) {
    log().info("Interstitial Failed to load: " + message);
}

void AdMob::HandleOnAdOpened() { log().info("HandleAdOpened event received"); }

void AdMob::HandleOnAdClosed() { log().info("HandleAdClosed event received"); }

void AdMob::HandleOnAdLeavingApplication() { log().info("HandleAdLeftApplication event received"); }

void AdMob::HandleInterstitialOpened() {
    InterstitialShown.raise();
    log().info("Interstitial is Opened");
}

// The sender is used just for its ad unit in the log; the event raised carries no ad.
void AdMob::HandleInterstitialFailed(const platform::InterstitialAd& sender) {
    InterstitialFailed.raise();
    log().info("Interstitial is Failed" + textForm(sender));
}

void AdMob::HandleInterstitialLoaded() {
    InterstitialLoaded.raise();
    log().info("Interstitial is Loaded Now, Ready To be Displayed");
}

void AdMob::HandleInterstitialClosed() {
    InterstitialClosed.raise();
    log().info("Interstitial is Closed");
}

void AdMob::HandleRewardBasedVideoLoaded() { log().info("HandleRewardBasedVideoLoaded event received"); }

void AdMob::HandleRewardBasedVideoFailedToLoad(const std::string& message) {
    log().info("HandleRewardBasedVideoFailedToLoad event received with message: " + message);
}

void AdMob::HandleRewardBasedVideoOpened() { log().info("HandleRewardBasedVideoOpened event received"); }

void AdMob::HandleRewardBasedVideoStarted() { log().info("HandleRewardBasedVideoStarted event received"); }

void AdMob::HandleRewardBasedVideoClosed() { log().info("HandleRewardBasedVideoClosed event received"); }

// The reward is only logged: nothing in the game grants one.
void AdMob::HandleRewardBasedVideoRewarded(const platform::Reward& reward) {
    log().info("HandleRewardBasedVideoRewarded event received for " + platform::decimal(reward.amount) + " " +
               reward.type);
}

void AdMob::HandleRewardBasedVideoLeftApplication() {
    log().info("HandleRewardBasedVideoLeftApplication event received");
}

// One failure clears both flags, even when an earlier loader had delivered an ad. The ad pointers
// keep their old values, so the flags tell whether an ad counts as loaded.
void AdMob::HandleNativeAdFailedToLoad(const std::string& message) {
    appInstallAdLoaded = false;
    contentAdLoaded = false;
    log().info("Native ad failed to load: " + message);
}

// The ad is stored before its flag is set, so the flag is never true ahead of the pointer. A later
// ad replaces this one.
void AdMob::HandleNativeAppInstallAdLoaded(const std::shared_ptr<platform::NativeAppInstallAd>& ad) {
    appInstallAd = ad;
    appInstallAdLoaded = true;
    log().info("App install ad loaded.");
}

// Content ads have a pointer and flag of their own, so either kind can be loaded without the
// other.
void AdMob::HandleNativeContentAdLoaded(const std::shared_ptr<platform::NativeContentAd>& ad) {
    contentAd = ad;
    contentAdLoaded = true;
    log().info("Content ad loaded.");
}

}  // namespace ads
