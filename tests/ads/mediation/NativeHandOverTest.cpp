/*
 * Checks how TavrenSdk takes loaded native ads from the AdMob adapter. loadSdk makes the start-up
 * request, deliverBoth answers it with one ad of each kind, and the next step copies their assets
 * into storage and raises the ready flags. Log lines written since a mark give the order. The last
 * test covers the delayed request instead.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ads/mediation/MediationWorld.h"
#include "platform/services/simulated_sdks/NativeAdLoader.h"
#include "platform/services/simulated_sdks/NativeAppInstallAd.h"
#include "platform/services/simulated_sdks/NativeContentAd.h"
#include "platform/services/image/Texture.h"

namespace {

using mediation_testing::MediationWorld;
using testing::ElementsAre;
using testing::HasSubstr;

// One pixel of four bytes. Each call builds a new texture, so a match on the image passed to
// deliverBoth means that very object was handed on.
platform::TexturePtr picture() { return std::make_shared<const platform::Texture>(1, 1, std::vector<std::uint8_t>(4)); }

// Both ads arrive together, on the loader of the start-up request.
void deliverBoth(MediationWorld& ads, const platform::TexturePtr& image) {
    platform::NativeAdLoader& loader = ads.scripted.mobileAds.nativeLoader();
    // The content ad is reported first, so an app-install-first hand-over cannot come from the
    // order of arrival.
    ads.scripted.mobileAds.reportLoaded(
        loader, std::make_shared<platform::NativeContentAd>(platform::NativeContentAssets{
                    "Headline", "Body", "Advertiser", "Open", picture(), picture(), {image}}));
    ads.scripted.mobileAds.reportLoaded(
        loader, std::make_shared<platform::NativeAppInstallAd>(platform::NativeAppInstallAssets{
                    "App", "App body", "Install", "Store", "Free", 4, picture(), picture(), {image}}));
}

// Picks the hand-over messages by their opening words, spelled as they are logged; other lines of
// the same frame are dropped.
std::vector<std::string> handOverLines(const MediationWorld& ads, size_t from) {
    std::vector<std::string> found;
    for (const auto& line : ads.messages(from))
        if (line.starts_with("Geting") || line.starts_with("All Data")) found.push_back(line);
    return found;
}

TEST(NativeHandOver, BothKindsAreUnpackedInTheFrameTheyArriveAppInstallFirst) {
    MediationWorld ads({}, true);
    ads.loadSdk(R"("adSequences": [])");
    const auto image = picture();
    deliverBoth(ads, image);
    // Marked after delivery and before the step, so the lines cover the hand-over frame.
    const size_t from = ads.mark();
    ads.world.step();

    ads::TavrenSdk& sdk = ads.sdk();
    EXPECT_TRUE(sdk.NativeAppInstallAdReady);
    EXPECT_TRUE(sdk.NativeContentAdReady);
    // Taking an ad clears the adapter's flag, while the adapter keeps its pointer to the ad, as
    // the comparisons below show.
    EXPECT_FALSE(sdk.adMob->appInstallAdLoaded);
    EXPECT_FALSE(sdk.adMob->contentAdLoaded);
    EXPECT_EQ(sdk.appInstallAdStorage.AppInstallHeadLineText, "App");
    EXPECT_EQ(sdk.appInstallAdStorage.AppInstallPrice, "Free");
    EXPECT_EQ(sdk.appInstallAdStorage.AllTextures, std::vector{image});
    EXPECT_EQ(sdk.contentAdStorage.AdvertiserText, "Advertiser");
    EXPECT_EQ(sdk.contentAdStorage.CallToActionText, "Open");
    EXPECT_EQ(sdk.nativeappinstalltemp, sdk.adMob->appInstallAd);
    EXPECT_EQ(sdk.nativecontentadtemp, sdk.adMob->contentAd);
    // Real time in the second frame, as a 32-bit float.
    const std::string now = "0.033333335";
    // Start and end carry the same time because both fall within one frame.
    EXPECT_THAT(handOverLines(ads, from),
                ElementsAre("Geting Data From The AppInstallAd Started:   " + now, "Geting Data From The Ad Ended:   " + now,
                            "All Data Fetched and Loaded, Ready To Transfer. AppInstall Ad",
                            "Geting Data From The ContentAd Started:   " + now,
                            "Geting Data From The ContentAd Ended:   " + now,
                            "All Data Fetched and Loaded, Ready To Transfer. ContentAd"));
}

TEST(NativeHandOver, ReleaseBuildsHandOverWithoutALogLine) {
    MediationWorld ads;
    ads.loadSdk(R"("adSequences": [])");
    deliverBoth(ads, picture());
    const size_t from = ads.mark();
    ads.world.step();
    // Shows that the hand-over took place, so the missing lines are due to the release build.
    EXPECT_TRUE(ads.sdk().NativeAppInstallAdReady);
    EXPECT_TRUE(handOverLines(ads, from).empty());
}

TEST(NativeHandOver, DelayedRequestUsesTheGooglePlayUnitAfterTwoSecondsOnEveryStore) {
    MediationWorld ads({"ads.androidStore=Amazon"});
    ads.loadSdk(R"("adSequences": [])");
    // With the Amazon store set, start-up makes no ad call, so what is recorded later comes from
    // the delayed request.
    EXPECT_TRUE(ads.scripted.mobileAds.calls().empty());
    ads.sdk().RequestNativeAdvancedDelayed();
    // 1.9 s falls short of the two-second delay; 0.2 s more makes 2.1 and passes it.
    ads.world.run(1.9);
    EXPECT_TRUE(ads.scripted.mobileAds.calls().empty());
    ads.world.run(0.2);
    EXPECT_EQ(ads.calls("load nativeLoader ca-app-pub-0000000000000000/1000000005"), 1);
    EXPECT_TRUE(ads.world.logged("] Requesting NativeAdvanced Id Across Unit ID : ca-app-pub-0000000000000000/1000000005"));
}

}  // namespace
