/*
 * Runs the TavrenSdk component in a simulated world and checks which ads it requests, shows and
 * falls back to. A test writes a scene from a JSON fragment, which makes the SDK start its
 * networks, then reports ads as loaded, steps the world and requests sequence 0. Results are read
 * from three places: the log since a mark, the ordered calls recorded by the scripted AdMob, Orvia
 * and analytics services, and public state such as DoneWithAds. The order matters: a report needs
 * a step after it before the SDK is asked to show that ad. Store links, singleton handling and
 * incomplete scenes are covered as well.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "ads/mediation/TavrenSdk.h"
#include "ads/mediation/MediationWorld.h"
#include "platform/core/engine/SceneObject.h"
#include "platform/services/simulated_sdks/InterstitialAd.h"
#include "platform/services/simulated_sdks/RewardedVideoAd.h"
#include "platform/services/simulated_sdks/ScriptedAnalytics.h"
#include "platform/services/simulated_sdks/ScriptedOrvia.h"

namespace {

using ads::AdNetwork;
using ads::InterstitalState;
using mediation_testing::MediationWorld;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

// These ids hold for the default store; the Amazon test below expects a different interstitial id.
const std::string Interstitial = "ca-app-pub-0000000000000000/1000000002";
const std::string Rewarded = "ca-app-pub-0000000000000000/1000000004";

// GoogleTest builds a new fixture for each test, so call counts start from zero and include the
// requests made at start-up.
class TavrenSdkTest : public testing::Test {
protected:
    // One sequence, sequence 0.
    void loadSequence(const std::string& sequence) { ads.loadSdk(R"("adSequences": [ )" + sequence + " ]"); }
    // The log lines of one request of sequence 0.
    std::vector<std::string> request() {
        // The mark is taken before the request, so start-up lines and earlier requests stay out of
        // the result.
        const size_t from = ads.mark();
        ads.sdk().ShowSequence(0);
        return ads.messages(from);
    }
    // Call this after loading a sequence that names ADMOBINTERSTITIAL: naming it is what creates
    // the interstitial this reports on. The step lets the SDK handle the report before the test
    // goes on.
    void loadInterstitial() {
        ads.scripted.mobileAds.reportLoaded(ads.scripted.mobileAds.interstitial());
        ads.world.step();
    }

    MediationWorld ads;
};

// ADMOBINTERSTITIAL is named in both sequences but created once. Fail-over entries count as named
// too: the rewarded video appears only as "failOver" and is still loaded. OrviaVideo and
// OrviaRewardedVideo share a single initialize call.
TEST_F(TavrenSdkTest, StartsEveryNamedNetworkOnceWithTheNativeRequestFirst) {
    ads.loadSdk(R"("admobBanner": true, "adSequences": [
        { "adSequence": ["ADMOBINTERSTITIAL", "OrviaVideo"], "failOver": "ADMOBREWARDEDVIDEO" },
        { "adSequence": ["ADMOBINTERSTITIAL", "ADMOBHOUSEINTERSTITIAL"], "failOver2": "OrviaRewardedVideo" } ])");
    // ElementsAre compares the whole list in order, so an extra, missing or moved request fails
    // here. The rewarded video has a load line but no create line, unlike the others.
    EXPECT_THAT(ads.scripted.mobileAds.calls(),
                ElementsAre("create nativeLoader ca-app-pub-0000000000000000/1000000005 appInstall,content",
                            "load nativeLoader ca-app-pub-0000000000000000/1000000005",
                            "create banner ca-app-pub-0000000000000000/1000000001 SmartBanner Top",
                            "load banner ca-app-pub-0000000000000000/1000000001", "create interstitial " + Interstitial,
                            "load interstitial " + Interstitial, "load rewardedVideo " + Rewarded,
                            "create interstitial ca-app-pub-0000000000000000/1000000003",
                            "load interstitial ca-app-pub-0000000000000000/1000000003"));
    EXPECT_THAT(ads.scripted.orvia.calls(), ElementsAre("initialize 1000000"));
    EXPECT_THAT(ads.world.errors(), IsEmpty());
}

// First request skipped, then the rotation: interstitial, promotion, interstitial.
TEST_F(TavrenSdkTest, SkipFirstSequenceOverFourRequests) {
    // "skipFirst" is left out, and the first request is skipped: skipping is the default, which is
    // why other tests turn it off explicitly.
    loadSequence(R"({ "adSequence": ["ADMOBINTERSTITIAL", "TAVRENINTERSTITIAL"] })");
    loadInterstitial();

    // A skipped request must not move the rotation. The counter stays at 0, so the next request
    // still starts with the first entry.
    EXPECT_THAT(request(), IsEmpty());
    EXPECT_EQ(ads.sdk().adSequences[0].Count(), 0);
    // The logged number is the counter after it has moved on, while the network is the entry it
    // pointed to before. With two entries, 0 becomes 1 and entry 0 is shown; next, 1 wraps to 0
    // and entry 1 is shown.
    EXPECT_THAT(request(), ElementsAre("1", "ADMOBINTERSTITIAL"));
    EXPECT_EQ(ads.calls("show interstitial " + Interstitial), 1);
    // The promotion has no picture: it counts as shown all the same.
    EXPECT_THAT(request(), ElementsAre("0", "TAVRENINTERSTITIAL"));
    // With no fail-over configured the chain ends in "fail over result True", although nothing was
    // shown.
    EXPECT_THAT(request(), ElementsAre("1", "ADMOBINTERSTITIAL", "Failed: ADMOBINTERSTITIAL", "fail over result True"))
        << "the one interstitial was shown before, the next not loaded yet";
}

// One rotation scenario: the sequence is requested `requests` times, and `lastRequest` holds the
// log lines expected from the final request alone.
struct RequestCase {
    const char* name;
    const char* sequence;
    int requests;
    std::vector<std::string> lastRequest;

    // GoogleTest finds this function through the argument's type and prints the case name instead
    // of the raw bytes of the struct.
    friend void PrintTo(const RequestCase& c, std::ostream* out) { *out << c.name; }
};

// Deriving from the fixture gives the parameterised test the same helpers and a new world for each
// case.
class SequenceRequests : public TavrenSdkTest, public testing::WithParamInterface<RequestCase> {};

// Nothing is loaded: every AdMob network fails.
TEST_P(SequenceRequests, LogTheRotationAndTheFailOverChain) {
    loadSequence(GetParam().sequence);
    std::vector<std::string> last;
    // Earlier requests serve to advance the rotation; their lines are overwritten.
    for (int i = 0; i < GetParam().requests; ++i) last = request();
    EXPECT_THAT(last, ElementsAreArray(GetParam().lastRequest));
    EXPECT_THAT(ads.world.errors(), IsEmpty());
}

// SingleEntryStaysAtZero asks three times because a rotation of one wraps to 0 at each request. A
// fail-over equal to the failing network ends the chain at once: there is no result line, and
// "failOver2" is not tried. In the last case OrviaVideo is not ready, the interstitial fails as
// first fail-over and gives "False", and then the second fail-over logs its Orvia line. The lambda
// turns the case name into the test's suffix, so names must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, SequenceRequests,
    testing::Values(
        RequestCase{"NoSkipShowsAtOnce", R"({ "adSequence": ["EMPTY", "TAVRENINTERSTITIAL"], "skipFirst": false })", 1,
                    {"1", "EMPTY"}},
        RequestCase{"SingleEntryStaysAtZero", R"({ "adSequence": ["TAVRENINTERSTITIAL"], "skipFirst": false })", 3,
                    {"0", "TAVRENINTERSTITIAL"}},
        RequestCase{"FailOverEqualToTheFailingNetworkEndsTheChain",
                    R"({ "adSequence": ["ADMOBINTERSTITIAL"], "failOver": "ADMOBINTERSTITIAL",
                         "failOver2": "ADMOBREWARDEDVIDEO", "skipFirst": false })",
                    1, {"0", "ADMOBINTERSTITIAL", "Failed: ADMOBINTERSTITIAL"}},
        RequestCase{"EmptyFailOverCountsAsShown", R"({ "adSequence": ["ADMOBREWARDEDVIDEO"], "skipFirst": false })", 1,
                    {"0", "ADMOBREWARDEDVIDEO", "Failed: ADMOBREWARDEDVIDEO", "fail over result True"}},
        RequestCase{"FailedFailOverTriesTheSecond",
                    R"({ "adSequence": ["OrviaVideo"], "failOver": "ADMOBINTERSTITIAL", "failOver2": "OrviaRewardedVideo",
                         "skipFirst": false })",
                    1,
                    {"0", "OrviaVideo", "Orvia ID: 1000000", "Failed: OrviaVideo", "fail over result False",
                     "Orvia ID: 1000000"}}),
    [](const testing::TestParamInfo<RequestCase>& info) { return std::string(info.param.name); });

// Just the first fail-over is compared with the failing network. Here it differs, so the chain
// goes rewarded video, interstitial, rewarded video again.
TEST_F(TavrenSdkTest, SecondFailOverEqualToTheFailingNetworkIsTriedAgain) {
    loadSequence(R"({ "adSequence": ["ADMOBREWARDEDVIDEO"], "failOver": "ADMOBINTERSTITIAL",
                      "failOver2": "ADMOBREWARDEDVIDEO", "skipFirst": false })");
    request();
    // Each attempt at the rewarded video requests a new one, so loads count attempts: 1 at
    // start-up + 1 for the rotation + 1 for the second fail-over = 3.
    EXPECT_EQ(ads.calls("load rewardedVideo " + Rewarded), 3) << "at start-up, then once per attempt";
}

// When both fail-overs name the same network, the second is left out. Start-up and one attempt
// give 2 loads; a second attempt would make it 3.
TEST_F(TavrenSdkTest, EqualFailOversAreTriedOnce) {
    loadSequence(R"({ "adSequence": ["ADMOBINTERSTITIAL"], "failOver": "ADMOBREWARDEDVIDEO",
                      "failOver2": "ADMOBREWARDEDVIDEO", "skipFirst": false })");
    request();
    EXPECT_EQ(ads.calls("load rewardedVideo " + Rewarded), 2);
}

// A failed attempt schedules the new interstitial instead of creating it at once. The two runs
// stop on either side of the delay: 4.9 seconds, then 4.9 + 0.2 = 5.1.
TEST_F(TavrenSdkTest, InterstitialNotLoadedIsRequestedAgainFiveSecondsAfterTheAttempt) {
    loadSequence(R"({ "adSequence": ["ADMOBINTERSTITIAL"], "skipFirst": false })");
    request();
    ads.world.run(4.9);
    EXPECT_EQ(ads.calls("create interstitial " + Interstitial), 1) << "the first one may still be loading";
    ads.world.run(0.2);
    EXPECT_EQ(ads.calls("create interstitial " + Interstitial), 2);
}

// The fail-over equals the network itself, so a failed request ends after its "Failed" line and
// each request makes exactly one attempt.
TEST_F(TavrenSdkTest, RewardedVideoIsRequestedAgainAtOnceWhetherOrNotItShowed) {
    loadSequence(R"({ "adSequence": ["ADMOBREWARDEDVIDEO"], "failOver": "ADMOBREWARDEDVIDEO", "skipFirst": false })");
    EXPECT_THAT(request(), ElementsAre("0", "ADMOBREWARDEDVIDEO", "Failed: ADMOBREWARDEDVIDEO"));
    EXPECT_EQ(ads.calls("load rewardedVideo " + Rewarded), 2);

    // The video object comes from the platform's own ad service, so the report concerns the one
    // the SDK uses.
    platform::RewardedVideoAd& video = ads.world.system<platform::Ads>().mobileAds().rewardedVideo();
    ads.scripted.mobileAds.reportLoaded(video);
    ads.world.step();
    EXPECT_THAT(request(), ElementsAre("0", "ADMOBREWARDEDVIDEO"));
    EXPECT_EQ(ads.calls("show rewardedVideo " + Rewarded), 1);
    // The third load follows a successful show; the first two came from start-up and the failed
    // attempt.
    EXPECT_EQ(ads.calls("load rewardedVideo " + Rewarded), 3);
}

// One sequence is configured, so 1 is just past the end and -1 lies below the range. Both return
// without a log line, unlike a valid id whose rotation is empty.
TEST_F(TavrenSdkTest, SequenceIdsOutsideTheConfiguredOnesAreIgnored) {
    loadSequence(R"({ "adSequence": ["TAVRENINTERSTITIAL"], "skipFirst": false })");
    const size_t from = ads.mark();
    ads.sdk().ShowSequence(1);
    ads.sdk().ShowSequence(-1);
    EXPECT_THAT(ads.messages(from), IsEmpty());
}

// Ready has to be set before the request, otherwise the show is not started and there is no result
// to report.
TEST_F(TavrenSdkTest, RewardedOrviaVideoLogsItsResult) {
    loadSequence(R"({ "adSequence": ["OrviaRewardedVideo"], "skipFirst": false })");
    ads.scripted.orvia.setReady("rewardedVideo", true);
    EXPECT_TRUE(ads.sdk().isOrviaRewardedAvailable());
    EXPECT_THAT(request(), ElementsAre("0", "OrviaRewardedVideo", "Orvia ID: 1000000"));
    EXPECT_EQ(ads.scripted.orvia.calls().back(), "show rewardedVideo with result callback");

    // Each finishShow answers the show begun by the request before it, so a second request is
    // needed before another result can be given.
    ads.scripted.orvia.finishShow(platform::ShowResult::Skipped);
    request();
    ads.scripted.orvia.finishShow(platform::ShowResult::Failed);
    ads.world.step();
    // The leading "] " ends the prefix of a log line, so the match is tied to the start of the
    // message.
    EXPECT_TRUE(ads.world.logged("] The ad was skipped before reaching the end."));
    EXPECT_TRUE(ads.world.logged("] error: The ad failed to be shown."));
}

// EMPTY starts no network and the banner is off, which leaves the creation and the load of the
// native loader as the two calls.
TEST_F(TavrenSdkTest, BannerCallsDoNothingWithoutTheBanner) {
    loadSequence(R"({ "adSequence": ["EMPTY"] })");
    ads.sdk().ShowBanner();
    ads.sdk().HideBanner();
    EXPECT_EQ(ads.scripted.mobileAds.calls().size(), 2u) << "only the native request";
}

// Size and position are handed over when the banner is created at start-up. Without these settings
// the start-up test above expects SmartBanner and Top.
TEST_F(TavrenSdkTest, BannerShowsAndHidesWhereTheSceneSaysOnceRequested) {
    ads.loadSdk(R"("admobBanner": true, "admobBannerSize": "MediumRectangle", "admobBannerPosition": "BottomLeft")");
    ads.sdk().ShowBanner();
    ads.sdk().HideBanner();
    EXPECT_EQ(ads.calls("create banner ca-app-pub-0000000000000000/1000000001 MediumRectangle BottomLeft"), 1);
    EXPECT_EQ(ads.calls("show banner ca-app-pub-0000000000000000/1000000001"), 1);
    EXPECT_EQ(ads.calls("hide banner ca-app-pub-0000000000000000/1000000001"), 1);
}

// The loaded event arrives while one set of listeners is attached and is logged once. The later
// events are logged twice, once per set.
TEST_F(TavrenSdkTest, InterstitialEventsSetDoneWithAdsThroughEverySetOfListeners) {
    loadSequence(R"({ "adSequence": ["ADMOBINTERSTITIAL"] })");
    loadInterstitial();
    EXPECT_EQ(ads.sdk().DoneWithAds, InterstitalState::Loaded);
    EXPECT_EQ(ads.world.count("] Sdk Interstitial Loaded"), 1);

    // Switching the component off and on attaches a second set of listeners while the first stays
    // in place, so from here each event is handled twice.
    ads.sdk().setEnabled(false);
    ads.sdk().setEnabled(true);
    ads.scripted.mobileAds.reportOpening(ads.scripted.mobileAds.interstitial());
    ads.scripted.mobileAds.reportFailedToLoad(ads.scripted.mobileAds.interstitial(), "No fill");
    ads.world.step();
    EXPECT_EQ(ads.world.count("] Interstial is showing sdk"), 2);
    EXPECT_EQ(ads.world.count("] Interstial is is Unknown Condition"), 2);
    // Both events are handled within one step in the order they were reported, so the failure
    // overwrites the state set by the opening.
    EXPECT_EQ(ads.sdk().DoneWithAds, InterstitalState::NotLoaded) << "the last event wins";
}

// The first request moves the counter of the three-entry rotation from 0 to 1, which makes a
// replaced or restarted SDK visible.
TEST_F(TavrenSdkTest, LaterCopyIsRemovedAndTheFirstKeepsItsRotation) {
    loadSequence(R"({ "adSequence": ["EMPTY", "TAVRENINTERSTITIAL", "EMPTY"], "skipFirst": false })");
    request();
    ads::TavrenSdk* first = &ads.sdk();
    // The later scene configures a single EMPTY entry. Had its copy taken over, the counter could
    // not be 1 and the next request could not show the promotion.
    ads.writeSdkScene("Later", R"("adSequences": [ { "adSequence": ["EMPTY"] } ])");
    ads.world.scenes().loadScene("Later");
    ads.world.step(2);

    EXPECT_EQ(&ads.sdk(), first);
    EXPECT_EQ(ads.sdk().adSequences[0].Count(), 1);
    EXPECT_THAT(request(), ElementsAre("2", "TAVRENINTERSTITIAL"));
    int sdks = 0;
    ads.world.forEachObject([&](platform::SceneObject& object) {
        // The comparison adds 1 for each object that carries the component, so a surviving copy
        // would make the sum 2.
        sdks += object.getComponent<ads::TavrenSdk>() != nullptr;
        return true;
    });
    EXPECT_EQ(sdks, 1);
}

// Asks for the singleton while being created, before the singleton's own creation call.
struct EarlyCaller : platform::Behaviour {
    void onCreate() override { adopted = ads::TavrenSdk::Instance(); }
    ads::TavrenSdk* adopted = nullptr;
};

// Early stands before Ads under the same parent, so its onCreate asks for the instance while Ads
// is still waiting for its own creation call.
TEST_F(TavrenSdkTest, InstanceAdoptsAnActiveOneNotYetCreated) {
    // The type has to be registered before a scene that names it is loaded.
    ads.world.types().add<EarlyCaller>("EarlyCaller");
    ads.world.writeScene("Early", "{ \"prefabs\": { " + mediation_testing::PromoPrefab + R"( }, "objects": [
        { "name": "Root", "children": [
            { "name": "Early", "components": [ { "type": "EarlyCaller" } ] },
            { "name": "Ads", "components": [ { "type": "TavrenSdk", "TavrenCrossPromo": { "prefab": "promo" } } ] } ] } ] })");
    ads.world.scenes().loadNow("Early");
    ads.world.step();

    const auto* early = ads.world.find("Root/Early")->getComponent<EarlyCaller>();
    // An assertion, not an expectation: the pointer is dereferenced below.
    ASSERT_NE(early->adopted, nullptr);
    EXPECT_EQ(early->adopted, &ads.sdk()) << "its own creation keeps it";
    // Ads was written as a child of Root, so being in the persistent scene shows that adoption
    // also moved it there.
    EXPECT_EQ(&early->adopted->sceneObject().scene(), &ads.world.persistentScene());
    EXPECT_EQ(ads.sdk().RateUsURL(), "https://play.google.com/store/apps/details?id=com.tavren.constructionsite");
    // Both Instance and the later creation call reach the component; a second initialisation would
    // show up as a second native load.
    EXPECT_EQ(ads.calls("load nativeLoader ca-app-pub-0000000000000000/1000000005"), 1) << "initialised once";
}

// The scene leaves out "TavrenCrossPromo". Creation then logs one error, and the failed set-up is
// not remembered as done, so Instance goes through it again and throws.
TEST_F(TavrenSdkTest, WithoutThePromotionTemplateNothingIsSetUpAndInstanceTriesAgain) {
    ads.world.writeScene("Bare", R"({ "objects": [ { "name": "Ads", "components": [ { "type": "TavrenSdk",
        "adSequences": [ { "adSequence": ["ADMOBINTERSTITIAL"] } ] } ] } ] })");
    ads.world.scenes().loadNow("Bare");
    ads.world.step();
    ASSERT_EQ(ads.world.errors().size(), 1u);
    // The sequence names the interstitial, which start-up would normally create, so zero shows
    // that set-up stopped before the networks.
    EXPECT_EQ(ads.calls("create interstitial " + Interstitial), 0);
    EXPECT_THROW(ads::TavrenSdk::Instance(), platform::MissingReference) << "initialisation runs again";
}

// The store tests use plain TEST because settings go to the world's constructor, and the fixture
// builds its world without arguments.
TEST(TavrenSdkStores, GoogleLinksUseThePackageAndTheMoreGamesSetting) {
    MediationWorld ads({"ads.googlePlay.moreGamesUrl=https://example.test/more"});
    ads.loadSdk(R"("adSequences": [])");
    EXPECT_EQ(ads.sdk().RateUsURL(), "https://play.google.com/store/apps/details?id=com.tavren.constructionsite");
    EXPECT_EQ(ads.sdk().MoreFunURL(), "https://example.test/more");
}

// The store setting changes the link host and the ad unit ids, and drops the native request. The
// "more games" link is the rating link with "&showAll=1" added.
TEST(TavrenSdkStores, AmazonLinksAndUnitsAndNoNativeRequest) {
    MediationWorld ads({"ads.androidStore=Amazon", "ads.amazon.host=https://amazon.example.test/"});
    ads.loadSdk(R"("adSequences": [ { "adSequence": ["ADMOBINTERSTITIAL", "OrviaVideo"] } ])");
    EXPECT_EQ(ads.sdk().RateUsURL(), "https://amazon.example.test/gp/mas/dl/android?p=com.tavren.constructionsite");
    EXPECT_EQ(ads.sdk().MoreFunURL(),
              "https://amazon.example.test/gp/mas/dl/android?p=com.tavren.constructionsite&showAll=1");
    EXPECT_THAT(ads.scripted.mobileAds.calls(),
                ElementsAre("create interstitial ca-app-pub-0000000000000000/2000000002",
                            "load interstitial ca-app-pub-0000000000000000/2000000002"));
    EXPECT_THAT(ads.scripted.orvia.calls(), ElementsAre("initialize ")) << "no Orvia id on this store";
}

TEST_F(TavrenSdkTest, SetGenderAgeTakesTheBirthYearFromTheLocalYear) {
    loadSequence(R"({ "adSequence": ["EMPTY"] })");
    // The year source is replaced before the call so the result does not depend on the clock: 2018
    // - 28 = 1990.
    ads.sdk().localYear = [] { return 2018; };
    ads.sdk().SetGenderAge(platform::Gender::Male, 28);
    ads.sdk().LogScreen("Level : 3");
    EXPECT_THAT(ads.scripted.analytics.calls(), ElementsAre("gender male", "birthYear 1990", "event Level : 3"));
    EXPECT_TRUE(ads.world.logged("] Gender set : Male Birth year: 1990"));
}

// A placeholder sequence must not stop the game from starting: only a request of it is refused.
TEST_F(TavrenSdkTest, AnEmptyRotationLoadsAndARequestOfItShowsNothingWithOneLine) {
    ads.writeSdkScene("Empty", R"("adSequences": [ { "adSequence": [] } ])");
    // loadNow's own result is checked here, since the point is that the scene still loads with an
    // empty rotation.
    ASSERT_TRUE(ads.world.scenes().loadNow("Empty")) << ads.world.logText();
    ads.sdk().ShowSequence(0);
    EXPECT_EQ(ads.world.count("ad sequence 0 names no network: nothing to show"), 1) << ads.world.logText();
    // This counts errors for the whole run, so one raised during loading would fail the test too.
    EXPECT_EQ(ads.world.errors().size(), 1u) << ads.world.logText();
}

}  // namespace
