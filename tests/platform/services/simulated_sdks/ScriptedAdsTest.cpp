/*
 * Checks the scripted ad backend, in which a test plays the part of the ad network. Game-side
 * calls such as load and show are recorded as text lines, and nothing happens in reply until the
 * test reports an event or finishes a show. Reports are queued and delivered on the next frame, so
 * the usual course is to call, report, step the world and then compare what the listeners heard.
 * The tests also cover listeners that report or throw, ads dropped before delivery, and the video
 * network and analytics recorders.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/services/simulated_sdks/Ads.h"
#include "platform/services/simulated_sdks/BannerView.h"
#include "platform/services/simulated_sdks/InterstitialAd.h"
#include "platform/services/simulated_sdks/NativeAppInstallAd.h"
#include "platform/services/simulated_sdks/NativeContentAd.h"
#include "platform/services/simulated_sdks/RewardedVideoAd.h"
#include "platform/services/simulated_sdks/ScriptedAnalytics.h"
#include "platform/services/simulated_sdks/ScriptedMobileAds.h"
#include "platform/services/simulated_sdks/ScriptedOrvia.h"
#include "platform/core/engine/SceneObject.h"
#include "support/TestWorld.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Every event of an ad, as a line, in the order the game hears them.
void listen(Ad& ad, std::vector<std::string>& heard) {
    // The lambdas refer to the caller's vector, which therefore has to outlive the delivery of the
    // ad's events.
    ad.onLoaded.add([&] { heard.push_back("loaded"); });
    ad.onFailedToLoad.add([&](const std::string& message) { heard.push_back("failed " + message); });
    ad.onOpening.add([&] { heard.push_back("opening"); });
    ad.onClosed.add([&] { heard.push_back("closed"); });
    ad.onLeavingApplication.add([&] { heard.push_back("left"); });
}

class ScriptedAdsTest : public testing::Test {
protected:
    testing_support::TestWorld world;
    // Declared after world because its initialiser uses it: members are initialised in the order
    // of their declaration. It refers to the backend's parts, through which tests report events
    // and read the recorded calls.
    ScriptedAds scripted = world.system<Ads>().useScripted();
    std::vector<std::string> heard;
};

TEST_F(ScriptedAdsTest, EventsReachTheGameOnTheNextFrameInTheOrderReported) {
    auto interstitial = world.system<Ads>().mobileAds().createInterstitial("unit-2");
    listen(*interstitial, heard);
    interstitial->load(AdRequest{});
    // Failing and then loading without a new request is accepted: the backend delivers what it is
    // told, in the order it is told.
    scripted.mobileAds.reportFailedToLoad(*interstitial, "No fill");
    scripted.mobileAds.reportLoaded(*interstitial);
    scripted.mobileAds.reportOpening(*interstitial);
    scripted.mobileAds.reportClosed(*interstitial);

    EXPECT_TRUE(heard.empty());
    // The loaded state changes together with the event, so the game cannot see a loaded ad before
    // its listener hears of it.
    EXPECT_FALSE(interstitial->isLoaded()) << "loaded only once the event is delivered";
    world.step();
    EXPECT_THAT(heard, ElementsAre("failed No fill", "loaded", "opening", "closed"));
    EXPECT_TRUE(interstitial->isLoaded());
}

TEST_F(ScriptedAdsTest, AnEventReportedByAListenerWaitsForTheFollowingFrame) {
    auto banner = scripted.mobileAds.createBanner("unit-1", AdSize::SmartBanner, AdPosition::Top);
    listen(*banner, heard);
    // Reports from inside the delivery. If that event joined the current frame, a listener that
    // keeps reporting could hold the frame up for ever. Here "loaded" comes in the first step and
    // "opening" in the second.
    banner->onLoaded.add([&] { scripted.mobileAds.reportOpening(*banner); });
    scripted.mobileAds.reportLoaded(*banner);

    world.step();
    EXPECT_THAT(heard, ElementsAre("loaded"));
    world.step();
    EXPECT_THAT(heard, ElementsAre("loaded", "opening"));
}

TEST_F(ScriptedAdsTest, RecordsEveryCommandAndShowsOnlyALoadedAdOnce) {
    MobileAds& sdk = scripted.mobileAds;
    sdk.initialize("app-0");
    auto banner = sdk.createBanner("unit-1", AdSize::MediumRectangle, AdPosition::BottomLeft);
    banner->load(AdRequest{});
    banner->hide();
    banner->show();
    auto interstitial = sdk.createInterstitial("unit-2");
    interstitial->load(AdRequest{});
    // Not loaded yet, so this show is recorded but does not use the ad up. The one after
    // reportLoaded() does.
    interstitial->show();
    scripted.mobileAds.reportLoaded(*interstitial);
    world.step();
    interstitial->show();
    EXPECT_FALSE(interstitial->isLoaded()) << "a shown interstitial is used up";
    sdk.rewardedVideo().load(AdRequest{}, "unit-3");
    sdk.rewardedVideo().show();
    // The content kind is off, so the recorded line names only the app install kind and the
    // template id.
    auto loader = sdk.createNativeLoader("unit-4", {true, false, {"10085730"}});
    loader->load(AdRequest{});

    // Both shows of the interstitial appear: the record holds what the game asked for, whether or
    // not it had an effect.
    EXPECT_THAT(scripted.mobileAds.calls(),
                ElementsAre("initialize app-0", "create banner unit-1 MediumRectangle BottomLeft", "load banner unit-1",
                            "hide banner unit-1", "show banner unit-1", "create interstitial unit-2",
                            "load interstitial unit-2", "show interstitial unit-2", "show interstitial unit-2",
                            "load rewardedVideo unit-3", "show rewardedVideo unit-3",
                            "create nativeLoader unit-4 appInstall,template:10085730", "load nativeLoader unit-4"));
    // The accessors give the very objects the game holds, so a test can report on an ad that game
    // code created.
    EXPECT_EQ(&scripted.mobileAds.banner(), banner.get());
    EXPECT_EQ(&scripted.mobileAds.interstitial(), interstitial.get());
    EXPECT_EQ(&scripted.mobileAds.nativeLoader(), loader.get());
}

TEST_F(ScriptedAdsTest, TheRewardedVideoRaisesItsSevenEvents) {
    RewardedVideoAd& video = scripted.mobileAds.rewardedVideo();
    listen(video, heard);
    video.onStarted.add([&] { heard.push_back("started"); });
    video.onRewarded.add([&](const Reward& reward) {
        // The cast keeps decimals out of the text, giving "rewarded coins 25".
        heard.push_back("rewarded " + reward.type + " " + std::to_string(static_cast<int>(reward.amount)));
    });
    video.load(AdRequest{}, "unit-3");
    // The seven reports below are queued together and arrive in a single frame, still in order.
    auto& sdk = scripted.mobileAds;
    sdk.reportFailedToLoad(video, "Network error");
    sdk.reportLoaded(video);
    sdk.reportOpening(video);
    sdk.reportStarted(video);
    sdk.reportRewarded(video, {"coins", 25});
    sdk.reportClosed(video);
    sdk.reportLeftApplication(video);
    world.step();

    EXPECT_THAT(heard, ElementsAre("failed Network error", "loaded", "opening", "started", "rewarded coins 25",
                                   "closed", "left"));
    EXPECT_EQ(&sdk.rewardedVideo(), &video) << "the SDK has a single rewarded-video object";
}

TEST_F(ScriptedAdsTest, NativeAdsCarryTheirAssetsAndRecordViewsAndClicks) {
    // Asks for two kinds, so one loader may deliver to either listener. The order of the reports
    // does not matter here, as each kind has its own variable.
    auto loader = scripted.mobileAds.createNativeLoader("unit-4", {true, true, {}});
    std::shared_ptr<NativeAppInstallAd> appInstall;
    std::shared_ptr<NativeContentAd> content;
    std::vector<std::string> failures;
    loader->onAppInstallAdLoaded.add([&](const auto& ad) { appInstall = ad; });
    loader->onContentAdLoaded.add([&](const auto& ad) { content = ad; });
    loader->onFailedToLoad.add([&](const std::string& message) { failures.push_back(message); });
    loader->load(AdRequest{});
    NativeAppInstallAssets appAssets;
    appAssets.headline = "Dig";
    appAssets.price = "Free";
    NativeContentAssets contentAssets;
    contentAssets.advertiser = "Crane Co";
    auto& sdk = scripted.mobileAds;
    sdk.reportLoaded(*loader, std::make_shared<NativeAppInstallAd>(appAssets));
    sdk.reportLoaded(*loader, std::make_shared<NativeContentAd>(contentAssets));
    sdk.reportFailedToLoad(*loader, "Timeout");
    world.step();

    // Stops the test before the null pointers would be used, should either ad not have arrived.
    ASSERT_TRUE(appInstall && content);
    EXPECT_EQ(appInstall->assets().headline, "Dig");
    EXPECT_EQ(appInstall->assets().price, "Free");
    EXPECT_EQ(content->assets().advertiser, "Crane Co");
    EXPECT_THAT(failures, ElementsAre("Timeout"));

    SceneObject& headline = world.createObject("Headline");
    SceneObject& image = world.createObject("Image");
    SceneObject& stranger = world.createObject("Stranger");
    appInstall->registerView(NativeAssetView::Headline, headline);
    // The null entry stands for an image view the game left unset. It is skipped, so the headline
    // and one image make the two registrations checked below.
    appInstall->registerImageViews({Handle<SceneObject>(image), nullptr});
    appInstall->click(image);
    // This object was never registered for the ad, so the click is not recorded.
    appInstall->click(stranger);
    ASSERT_EQ(appInstall->registrations().size(), 2u);
    EXPECT_EQ(appInstall->registrations()[1].view, NativeAssetView::Image);
    EXPECT_EQ(appInstall->registrations()[1].object.get(), &image);
    EXPECT_THAT(appInstall->clicks(), ElementsAre(NativeAssetView::Image));
}

TEST_F(ScriptedAdsTest, AnAdTheGameDroppedGetsNoEvent) {
    auto interstitial = scripted.mobileAds.createInterstitial("unit-2");
    scripted.mobileAds.reportLoaded(*interstitial);
    // Drops the ad while its event is still queued. The queue does not keep it alive, and delivery
    // passes over it without logging an error.
    interstitial.reset();
    world.step();
    EXPECT_TRUE(world.errors().empty());
    // With the only interstitial gone there is nothing to return, and the accessor throws instead
    // of handing out a dangling reference.
    EXPECT_THROW(scripted.mobileAds.interstitial(), std::logic_error);
}

TEST_F(ScriptedAdsTest, AListenerThatThrowsIsLoggedAndTheOthersStillRun) {
    auto interstitial = scripted.mobileAds.createInterstitial("unit-2");
    // The exception is caught during delivery and written to the log, so the closed event queued
    // behind it still arrives in the same frame.
    interstitial->onLoaded.add([] { throw std::runtime_error("listener broke"); });
    interstitial->onClosed.add([&] { heard.push_back("closed"); });
    scripted.mobileAds.reportLoaded(*interstitial);
    scripted.mobileAds.reportClosed(*interstitial);
    world.step();
    EXPECT_THAT(world.errors(), ElementsAre(HasSubstr("ad event listener: listener broke")));
    EXPECT_THAT(heard, ElementsAre("closed"));
}

TEST_F(ScriptedAdsTest, TheVideoNetworkEndsEachShowAsTheTestSays) {
    OrviaAds& orvia = world.system<Ads>().orvia();
    std::vector<ShowResult> results;
    orvia.initialize("game-7");
    scripted.orvia.setReady("rewardedVideo", true);
    EXPECT_TRUE(orvia.isInitialized());
    EXPECT_TRUE(orvia.isReady("rewardedVideo"));
    EXPECT_FALSE(orvia.isReady("video"));
    orvia.show("rewardedVideo", {[&](ShowResult result) { results.push_back(result); }});
    // Shown without a callback, so its result goes nowhere, and the recorded line lacks the "with
    // result callback" part.
    orvia.show("video");
    // Shows end oldest first: Skipped goes to "rewardedVideo" and Finished to "video". The reverse
    // order would leave Finished in results.
    scripted.orvia.finishShow(ShowResult::Skipped);
    scripted.orvia.finishShow(ShowResult::Finished);

    EXPECT_TRUE(results.empty());
    world.step();
    EXPECT_THAT(results, ElementsAre(ShowResult::Skipped));
    EXPECT_THAT(scripted.orvia.calls(),
                ElementsAre("initialize game-7", "show rewardedVideo with result callback", "show video"));
    // Both shows have been finished, so there is none left to end, which counts as a mistake in
    // the test and throws.
    EXPECT_THROW(scripted.orvia.finishShow(ShowResult::Failed), std::logic_error);
}

TEST_F(ScriptedAdsTest, AnalyticsCallsAreRecorded) {
    Analytics& analytics = world.system<Ads>().analytics();
    analytics.logEvent("MainMenu");
    analytics.logEvent("LevelStart", {{"level", "3"}, {"mode", "crane"}});
    analytics.setUserGender(Gender::Female);
    analytics.setUserBirthYear(1990);
    // Parameters follow the event name as key=value pairs, and an event without them is just its
    // name.
    EXPECT_THAT(scripted.analytics.calls(), ElementsAre("event MainMenu", "event LevelStart level=3 mode=crane",
                                                        "gender female", "birthYear 1990"));
}

}  // namespace
}  // namespace platform
