/*
 * Exercises the AdMob adapter against scripted mobile ads, which record create and load calls as
 * text and let a test report loads, failures, openings and closes itself. After reporting, a test
 * steps the world before it looks at the callbacks, flags or log, so that the events can reach the
 * adapter. Some tests put two reports ahead of one step to pin down how they combine.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ads/mediation/AdMob.h"
#include "ads/mediation/MediationWorld.h"
#include "platform/services/simulated_sdks/InterstitialAd.h"
#include "platform/services/simulated_sdks/NativeAdLoader.h"
#include "platform/services/simulated_sdks/NativeAppInstallAd.h"
#include "platform/services/simulated_sdks/RewardedVideoAd.h"

namespace {

using mediation_testing::MediationWorld;
using testing::ElementsAre;

// The headline is the one asset filled in, as a mark by which two ads can be told apart.
std::shared_ptr<platform::NativeAppInstallAd> appInstall(const std::string& headline) {
    platform::NativeAppInstallAssets assets;
    assets.headline = headline;
    return std::make_shared<platform::NativeAppInstallAd>(assets);
}

TEST(AdMobAdapter, DevelopmentBuildsLoadTheSampleUnitsExceptForNativeAds) {
    // The second argument marks the world as a development build. Banner, interstitial and
    // rewarded requests then swap the given unit for a sample one, and both interstitials share
    // the same sample unit; the native request keeps its own.
    MediationWorld ads({}, true);
    auto adMob = std::make_shared<ads::AdMob>();
    adMob->RequestBanner("banner-unit", platform::AdSize::Banner, platform::AdPosition::Bottom);
    adMob->RequestInterstitial("plain-unit");
    adMob->RequestHouseInterstitial("house-unit");
    adMob->RequestRewardBasedVideo("rewarded-unit");
    adMob->RequestNativeAdvanced("native-unit");
    EXPECT_THAT(ads.scripted.mobileAds.calls(),
                ElementsAre("create banner ca-app-pub-3940256099942544/6300978111 Banner Bottom",
                            "load banner ca-app-pub-3940256099942544/6300978111",
                            "create interstitial ca-app-pub-3940256099942544/1033173712",
                            "load interstitial ca-app-pub-3940256099942544/1033173712",
                            "create interstitial ca-app-pub-3940256099942544/1033173712",
                            "load interstitial ca-app-pub-3940256099942544/1033173712",
                            "load rewardedVideo ca-app-pub-3940256099942544/5224354917",
                            "create nativeLoader native-unit appInstall,content", "load nativeLoader native-unit"));
}

TEST(AdMobAdapter, ReleaseBuildsLoadTheGivenUnits) {
    // Without the development flag the unit names pass through unchanged.
    MediationWorld ads;
    auto adMob = std::make_shared<ads::AdMob>();
    adMob->RequestInterstitial("plain-unit");
    adMob->RequestRewardBasedVideo("rewarded-unit");
    EXPECT_THAT(ads.scripted.mobileAds.calls(),
                ElementsAre("create interstitial plain-unit", "load interstitial plain-unit",
                            "load rewardedVideo rewarded-unit"));
}

TEST(AdMobAdapter, BothInterstitialsRaiseTheSameCallbacksAndShowOnlyOnceLoaded) {
    MediationWorld ads;
    auto adMob = std::make_shared<ads::AdMob>();
    std::vector<std::string> heard;
    adMob->InterstitialShown.add([&] { heard.push_back("shown"); });
    adMob->InterstitialFailed.add([&] { heard.push_back("failed"); });
    adMob->RequestInterstitial("plain-unit");
    // Taken before the house request, because interstitial() afterwards returns the newer ad.
    platform::InterstitialAd& plain = ads.scripted.mobileAds.interstitial();
    adMob->RequestHouseInterstitial("house-unit");
    platform::InterstitialAd& house = ads.scripted.mobileAds.interstitial();

    // Requested but not yet loaded, so showing it is refused.
    EXPECT_FALSE(adMob->ShowHouseInterstitial());
    ads.scripted.mobileAds.reportLoaded(house);
    ads.scripted.mobileAds.reportFailedToLoad(plain, "No fill");
    ads.world.step();
    // Readiness is kept for each ad: the house ad has loaded, yet the plain one still refuses.
    EXPECT_FALSE(adMob->ShowInterstitial());
    EXPECT_TRUE(adMob->ShowHouseInterstitial());
    ads.scripted.mobileAds.reportOpening(house);
    ads.world.step();
    // The plain ad raised "failed" and the house ad "shown", through one shared pair of callbacks.
    EXPECT_THAT(heard, ElementsAre("failed", "shown"));
    EXPECT_TRUE(ads.world.logged("] Interstitial is FailedInterstitialAd(plain-unit)"));
    EXPECT_TRUE(ads.world.logged("] Interstitial is Opened"));
}

TEST(AdMobAdapter, AnInterstitialReplacedWhileOnScreenStillReportsItsClose) {
    MediationWorld ads;
    auto adMob = std::make_shared<ads::AdMob>();
    std::vector<std::string> heard;
    adMob->InterstitialClosed.add([&] { heard.push_back("closed"); });
    adMob->InterstitialLoaded.add([&] { heard.push_back("loaded"); });
    adMob->RequestInterstitial("plain-unit");
    // A weak pointer adds no owner, so expired() tells whether anyone else still holds the ad.
    std::weak_ptr<platform::Ad> shown = ads.scripted.mobileAds.interstitial().shared_from_this();
    ads.scripted.mobileAds.reportLoaded(ads.scripted.mobileAds.interstitial());
    ads.world.step();
    ASSERT_TRUE(adMob->ShowInterstitial());
    ads.scripted.mobileAds.reportOpening(ads.scripted.mobileAds.interstitial());
    ads.world.step();

    adMob->RequestInterstitial("plain-unit");
    ads.scripted.mobileAds.reportLoaded(ads.scripted.mobileAds.interstitial());
    // Asserted rather than expected, since the next line dereferences the locked pointer.
    ASSERT_FALSE(shown.expired()) << "held while on screen";
    ads.scripted.mobileAds.reportClosed(*shown.lock());
    ads.world.step();
    // Two loads, one from each ad, then the close of the first, which by now is no longer the
    // current one.
    EXPECT_THAT(heard, ElementsAre("loaded", "loaded", "closed"));
    EXPECT_TRUE(ads.world.logged("] Interstitial is Closed"));
    EXPECT_TRUE(shown.expired()) << "let go once closed";
    EXPECT_TRUE(adMob->ShowInterstitial()) << "the reload is the one in use";
}

TEST(AdMobAdapter, RewardedVideoEventsAreLoggedOnceHoweverOftenItIsRequested) {
    MediationWorld ads;
    auto adMob = std::make_shared<ads::AdMob>();
    adMob->RequestRewardBasedVideo("rewarded-unit");
    adMob->RequestRewardBasedVideo("rewarded-unit");
    // A handler added anew at each request would log this single reward twice, giving a count of
    // 2.
    ads.scripted.mobileAds.reportRewarded(*adMob->rewardBasedVideo, {"coins", 2.5});
    ads.world.step();
    EXPECT_EQ(ads.world.count("] HandleRewardBasedVideoRewarded event received for 2.5 coins"), 1);
}

TEST(AdMobAdapter, NativeFailureDropsAnAdNotYetTakenAndTheLaterAdOfAKindWins) {
    MediationWorld ads;
    auto adMob = std::make_shared<ads::AdMob>();
    adMob->RequestNativeAdvanced("native-unit");
    platform::NativeAdLoader& first = ads.scripted.mobileAds.nativeLoader();
    adMob->RequestNativeAdvanced("native-unit");
    platform::NativeAdLoader& second = ads.scripted.mobileAds.nativeLoader();

    ads.scripted.mobileAds.reportLoaded(first, appInstall("dropped"));
    // The first loader's ad is still waiting when the second loader fails. The failure clears the
    // adapter's flag even though it came from another loader, so the ad is not offered.
    ads.scripted.mobileAds.reportFailedToLoad(second, "No fill");
    ads.world.step();
    EXPECT_FALSE(adMob->appInstallAdLoaded);
    EXPECT_TRUE(ads.world.logged("] Native ad failed to load: No fill"));

    adMob->RequestNativeAdvanced("native-unit");
    platform::NativeAdLoader& third = ads.scripted.mobileAds.nativeLoader();
    adMob->RequestNativeAdvanced("native-unit");
    ads.scripted.mobileAds.reportLoaded(third, appInstall("older"));
    // Both ads are of the app-install kind and arrive before the step, so the later one takes the
    // place of the earlier.
    ads.scripted.mobileAds.reportLoaded(ads.scripted.mobileAds.nativeLoader(), appInstall("newer"));
    ads.world.step();
    EXPECT_TRUE(adMob->appInstallAdLoaded);
    EXPECT_EQ(adMob->appInstallAd->assets().headline, "newer");
}

TEST(AdMobAdapter, EventsForAnAdapterThatIsGoneAreDropped) {
    MediationWorld ads;
    auto adMob = std::make_shared<ads::AdMob>();
    adMob->RequestRewardBasedVideo("rewarded-unit");
    // Fetched now, as the video cannot be reached through adMob after the reset.
    platform::RewardedVideoAd& video = *adMob->rewardBasedVideo;
    adMob.reset();
    // No adapter is left to handle this load; stepping must neither call into it nor log its line.
    ads.scripted.mobileAds.reportLoaded(video);
    ads.world.step();
    EXPECT_FALSE(ads.world.logged("HandleRewardBasedVideoLoaded"));
}

}  // namespace
