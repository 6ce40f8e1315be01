/*
 * Runs the ad simulator in a headless test world and checks what the game would notice of it:
 * events, show results, the state of the screen and the log. A test installs a simulator with
 * chosen settings, loads and shows ads through the game-facing interfaces, and moves time on by
 * stepping frames. Listeners on the ads and on the screen append to shared vectors, so one
 * comparison covers both which events came and in what order. The SDK objects are fetched after
 * the simulator is installed, since a test may install several in turn. The last test needs no
 * world and checks how settings are read.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/engine/SceneObject.h"
#include "platform/services/simulated_sdks/AdScreen.h"
#include "platform/services/simulated_sdks/AdSimulatorConfig.h"
#include "platform/services/simulated_sdks/Ads.h"
#include "platform/services/simulated_sdks/BannerView.h"
#include "platform/services/simulated_sdks/CustomTemplateAd.h"
#include "platform/services/simulated_sdks/InterstitialAd.h"
#include "platform/services/simulated_sdks/MobileAds.h"
#include "platform/services/simulated_sdks/NativeAppInstallAd.h"
#include "platform/services/simulated_sdks/NativeContentAd.h"
#include "platform/services/simulated_sdks/OrviaAds.h"
#include "platform/services/simulated_sdks/RewardedVideoAd.h"
#include "platform/services/audio/Audio.h"
#include "platform/services/device/Device.h"
#include "platform/services/image/Texture.h"
#include "platform/services/input/Input.h"
#include "platform/core/settings/Settings.h"
#include "support/TestWorld.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Headless frames are 1/60 s of real time: 30 frames are 0.5 s.
constexpr int FramesPerSecond = 60;

// With the defaults a load takes 30 frames and a rewarded video counts down for 180. A fill rate
// of 1 makes loads succeed and 0 makes them fail, so only rates in between depend on the seed.
AdSimulatorConfig config(double fillRate, double loadDelaySeconds = 0.5) {
    AdSimulatorConfig result;
    result.fillRate = fillRate;
    result.loadDelaySeconds = loadDelaySeconds;
    result.rewardedSeconds = 3;
    return result;
}

// Call simulate() before anything else in a test, because screen is null until then. The recording
// vectors live as long as the test, so a test that loops over cases has to clear heard itself.
class AdSimulatorTest : public testing::Test {
protected:
    void simulate(const AdSimulatorConfig& settings) {
        // Each call points screen at the simulator just installed, and the listener below has to
        // be added again for that new screen.
        screen = &world.system<Ads>().useSimulator(settings, world.dir().file("analytics.jsonl"));
        screen->addFullScreenListener([this](bool up) { fullScreen.push_back(up); });
    }
    MobileAds& sdk() { return world.system<Ads>().mobileAds(); }
    OrviaAds& orvia() { return world.system<Ads>().orvia(); }

    // The failure message is joined to the event name, so a single string comparison checks both.
    void listen(Ad& ad) {
        ad.onLoaded.add([this] { heard.push_back("loaded"); });
        ad.onFailedToLoad.add([this](const std::string& message) { heard.push_back("failed " + message); });
        ad.onOpening.add([this] { heard.push_back("opening"); });
        ad.onClosed.add([this] { heard.push_back("closed"); });
    }
    void listen(RewardedVideoAd& ad) {
        // The cast selects the overload for plain ads. Without it the call would resolve to this
        // same function and recurse without end.
        listen(static_cast<Ad&>(ad));
        ad.onStarted.add([this] { heard.push_back("started"); });
        ad.onRewarded.add([this](const Reward& reward) { heard.push_back("rewarded " + reward.type); });
    }
    // A loaded interstitial, shown and up on the screen.
    std::shared_ptr<InterstitialAd> interstitialUp() {
        // Needs a simulator whose loads succeed. The caller has to hold the returned pointer for
        // as long as it wants the ad to exist.
        auto ad = sdk().createInterstitial("unit-2");
        listen(*ad);
        ad->load(AdRequest{});
        // 60 frames are twice the default load delay of 30, so the ad is certainly loaded before
        // show().
        world.step(FramesPerSecond);
        ad->show();
        // The screen and the opening event are checked only after this frame.
        world.step();
        return ad;
    }

    testing_support::TestWorld world;
    AdScreen* screen = nullptr;
    std::vector<std::string> heard;
    // One entry for each change reported by the screen: true when a full-screen ad goes up, false
    // when it comes down.
    std::vector<bool> fullScreen;
};

TEST_F(AdSimulatorTest, ALoadEndsAfterTheDelayAsTheFillRateSays) {
    struct Case {
        double fillRate;
        const char* outcome;
    };
    for (const Case& c : {Case{1.0, "loaded"}, Case{0.0, "failed No fill"}}) {
        SCOPED_TRACE(c.outcome);
        // Drops what the previous case recorded, which would otherwise break the emptiness check
        // below.
        heard.clear();
        simulate(config(c.fillRate));
        auto ad = sdk().createInterstitial("unit-2");
        listen(*ad);
        ad->load(AdRequest{});
        // 60 / 2 - 1 = 29 frames, one short of the 0.5 s delay. The single step after the check is
        // frame 30, on which the outcome must arrive, so the test pins the delay to the exact
        // frame.
        world.step(FramesPerSecond / 2 - 1);
        EXPECT_TRUE(heard.empty()) << "not before 0.5 s";
        world.step();
        EXPECT_THAT(heard, ElementsAre(c.outcome));
        EXPECT_EQ(ad->isLoaded(), c.fillRate == 1.0);
    }
}

TEST_F(AdSimulatorTest, TheSameSeedGivesTheSameFills) {
    // Installs a fresh simulator with the given seed and returns one character per ad, '1' for
    // filled and '0' for not, such as "0110..." with 16 places. Starting afresh matters: the
    // second run with seed 1 must draw from the beginning again.
    auto fills = [this](int seed) {
        AdSimulatorConfig settings = config(0.5, 0);
        settings.seed = seed;
        simulate(settings);
        // Keeps the ads alive until their state is read after the step.
        std::vector<std::shared_ptr<InterstitialAd>> ads;
        for (int i = 0; i < 16; ++i) {
            ads.push_back(sdk().createInterstitial("unit-" + std::to_string(i)));
            ads.back()->load(AdRequest{});
        }
        // With a load delay of 0 a single frame is enough for the 16 loads to end.
        world.step();
        std::string pattern;
        for (const auto& ad : ads) pattern += ad->isLoaded() ? '1' : '0';
        return pattern;
    };
    const std::string first = fills(1);
    EXPECT_EQ(fills(1), first);
    // Holds for these two seeds. Two seeds could in principle give the same 16 outcomes, so a
    // change to how fills are drawn may call for another pair.
    EXPECT_NE(fills(2), first);
    // A rate of 0.5 has to give both outcomes. A pattern of only ones or only zeros would pass the
    // repeat check above without showing that the rate is used.
    EXPECT_NE(first.find('1'), std::string::npos);
    EXPECT_NE(first.find('0'), std::string::npos);
}

TEST_F(AdSimulatorTest, ARefusedFormatFailsOnTheNextFrame) {
    // The fill rate of 1 rules out an ordinary "No fill", so the failure can only come from the
    // refused format.
    AdSimulatorConfig settings = config(1.0);
    settings.unsupported = {"interstitial"};
    simulate(settings);
    auto ad = sdk().createInterstitial("unit-2");
    listen(*ad);
    ad->load(AdRequest{});
    // One frame, not 30: a refusal does not wait for the load delay.
    world.step();
    EXPECT_THAT(heard,
                ElementsAre(HasSubstr("failed interstitial ads are not supported here (setting ads.unsupported)")));
}

TEST_F(AdSimulatorTest, AnInterstitialStaysUpUntilClosedAndHoldsTheGameMeanwhile) {
    simulate(config(1.0));
    auto ad = interstitialUp();

    ASSERT_TRUE(screen->fullScreen());
    EXPECT_EQ(screen->fullScreen()->kind, AdScreen::FullScreenKind::Interstitial);
    EXPECT_EQ(screen->fullScreen()->adUnit, "unit-2");
    EXPECT_THAT(heard, ElementsAre("loaded", "opening"));
    EXPECT_THAT(fullScreen, ElementsAre(true));
    // 600 frames are 10 s, well beyond the 3 s countdown configured for rewarded videos, so a
    // countdown wrongly applied to interstitials would show here.
    world.step(10 * FramesPerSecond);
    EXPECT_TRUE(screen->fullScreen()) << "no countdown: it waits for the close control";

    // Closing clears the screen and tells its listeners at once, within the call. The ad's own
    // closed event is expected only after the next frame.
    screen->close();
    EXPECT_FALSE(screen->fullScreen());
    EXPECT_THAT(fullScreen, ElementsAre(true, false));
    world.step();
    EXPECT_THAT(heard, ElementsAre("loaded", "opening", "closed"));
    // Shown again without a new load, so nothing may come up.
    ad->show();
    world.step();
    EXPECT_FALSE(screen->fullScreen()) << "a shown interstitial is used up";
}

// Every engine holds the game while a full-screen ad is up, as the phone does: input lets go
// and the sound waits, even when the game resumes its own pause meanwhile; sound the game had
// paused itself stays paused after the ad.
TEST_F(AdSimulatorTest, AFullScreenAdHoldsInputAndSoundUntilItCloses) {
    Input& input = world.system<Input>();
    Audio& audio = world.system<Audio>();
    // The second pass starts with sound the game has paused itself, which the end of the ad must
    // not resume.
    for (const bool pausedBefore : {false, true}) {
        simulate(config(1.0));
        audio.setPaused(pausedBefore);
        auto ad = interstitialUp();
        EXPECT_TRUE(input.blocked());
        EXPECT_TRUE(audio.silenced());
        // Plays the part of a game that ends its own pause during the ad. The ad's hold is
        // separate from the game's pause, so the sound stays silent.
        audio.setPaused(false);
        EXPECT_TRUE(audio.silenced());
        // Puts the game's own pause back, so that after closing only that pause decides: silent in
        // the second pass, audible in the first.
        audio.setPaused(pausedBefore);
        screen->close();
        EXPECT_FALSE(input.blocked());
        EXPECT_EQ(audio.silenced(), pausedBefore);
    }
}

TEST_F(AdSimulatorTest, ASecondFullScreenAdIsRefusedWhileOneIsUp) {
    simulate(config(1.0));
    auto first = interstitialUp();
    // Nothing listens to the second ad, and it is loaded in full before show(), so the refusal is
    // due only to the ad already on the screen.
    auto second = sdk().createInterstitial("unit-9");
    second->load(AdRequest{});
    world.step(FramesPerSecond);
    second->show();
    world.step();
    EXPECT_EQ(screen->fullScreen()->adUnit, "unit-2");
    EXPECT_TRUE(world.logged("ad simulator: interstitial unit-9 not shown: another full-screen ad is up"));
    // A refused show must not report the screen as going up a second time.
    EXPECT_THAT(fullScreen, ElementsAre(true));
}

TEST_F(AdSimulatorTest, ARewardedVideoPaysOnlyWhenWatchedToTheEnd) {
    struct Case {
        const char* name;
        int closeAfterFrames;  // 0: never closed
        std::vector<std::string> events;
    };
    const std::vector<Case> cases{
        {"finished", 0, {"loaded", "opening", "started", "rewarded coins", "closed"}},
        {"skipped", 2 * FramesPerSecond, {"loaded", "opening", "started", "closed"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        heard.clear();
        simulate(config(1.0));
        RewardedVideoAd& video = sdk().rewardedVideo();
        // The video is fetched after simulate() and given its listeners anew in each case. A
        // listener added twice to one object would double the recorded events.
        listen(video);
        video.load(AdRequest{}, "unit-3");
        world.step(FramesPerSecond);
        video.show();
        world.step();
        ASSERT_TRUE(screen->fullScreen());
        EXPECT_EQ(screen->fullScreen()->kind, AdScreen::FullScreenKind::RewardedVideo);
        // Still the full 3 s after the frame that put the video up, so the countdown begins with
        // the following frame.
        EXPECT_DOUBLE_EQ(screen->fullScreen()->secondsLeft, 3.0);
        if (c.closeAfterFrames) {
            // 120 of the 180 frames pass, leaving 3 - 2 = 1 s. The check allows a small tolerance
            // because 1/60 s has no exact binary value.
            world.step(c.closeAfterFrames);
            EXPECT_NEAR(screen->fullScreen()->secondsLeft, 1.0, 1e-6);
            screen->close();
        }
        // 180 frames let an untouched video run out and close by itself. In the skipped case they
        // show that no late reward follows the close.
        world.step(3 * FramesPerSecond);
        EXPECT_FALSE(screen->fullScreen());
        EXPECT_EQ(heard, c.events);
    }
}

TEST_F(AdSimulatorTest, TheVideoNetworkPlaysACountdownAndReloads) {
    simulate(config(1.0));
    std::vector<ShowResult> results;
    // Used for both shows below, so results collects their outcomes in order.
    auto record = ShowOptions{[&](ShowResult result) { results.push_back(result); }};
    EXPECT_FALSE(orvia().isReady("rewardedVideo")) << "not before initialisation";
    orvia().initialize("game-7");
    EXPECT_TRUE(orvia().isInitialized());
    EXPECT_FALSE(orvia().isReady("rewardedVideo")) << "the first video is still loading";
    // Initialising starts the first load without a request from the game. 60 frames cover its
    // 30-frame delay.
    world.step(FramesPerSecond);
    ASSERT_TRUE(orvia().isReady("rewardedVideo"));

    orvia().show("rewardedVideo", record);
    world.step();
    ASSERT_TRUE(screen->fullScreen());
    EXPECT_EQ(screen->fullScreen()->kind, AdScreen::FullScreenKind::Video);
    // One second into the 3 s countdown, so closing now counts as skipped.
    world.step(FramesPerSecond);
    screen->close();
    world.step();
    EXPECT_THAT(results, ElementsAre(ShowResult::Skipped));
    EXPECT_FALSE(orvia().isReady("rewardedVideo")) << "the next video loads after a show";

    // The reload began after the first show and again needs 30 frames.
    world.step(FramesPerSecond);
    orvia().show("rewardedVideo", record);
    // 240 frames hold the frame that puts the video up, the 180 of the countdown and some to spare
    // for the result to arrive.
    world.step(4 * FramesPerSecond);
    EXPECT_THAT(results, ElementsAre(ShowResult::Skipped, ShowResult::Finished));
    EXPECT_THAT(fullScreen, ElementsAre(true, false, true, false));
}

TEST_F(AdSimulatorTest, TheVideoNetworkRefusesWhatTheSettingsRefuse) {
    AdSimulatorConfig settings = config(1.0);
    // Refuses a single placement of the network. The name after the colon is the one passed to
    // isReady() and show().
    settings.unsupported = {"orvia:video"};
    simulate(settings);
    std::vector<ShowResult> results;
    orvia().initialize("game-7");
    world.step(FramesPerSecond);
    EXPECT_TRUE(orvia().isReady("rewardedVideo"));
    EXPECT_FALSE(orvia().isReady("video"));
    orvia().show("video", {[&](ShowResult result) { results.push_back(result); }});
    EXPECT_TRUE(results.empty()) << "the result comes later, never from inside show";
    world.step();
    EXPECT_THAT(results, ElementsAre(ShowResult::Failed));

    // The bare network name refuses the network as a whole, and initialize() then has no effect.
    settings.unsupported = {"orvia"};
    simulate(settings);
    EXPECT_FALSE(orvia().isSupported());
    orvia().initialize("game-7");
    EXPECT_FALSE(orvia().isInitialized());
}

TEST_F(AdSimulatorTest, BannersShowTheirPlaceAndSizeOnceLoadedUntilHidden) {
    simulate(config(1.0));
    // The positions checked below derive from this size.
    world.device().setScreenSize(1280, 720);
    auto top = sdk().createBanner("unit-1", AdSize::SmartBanner, AdPosition::Top);
    auto corner = sdk().createBanner("unit-5", AdSize::MediumRectangle, AdPosition::BottomRight);
    auto centre = sdk().createBanner("unit-6", AdSize::Banner, AdPosition::Center);
    for (auto* banner : {top.get(), corner.get(), centre.get()}) banner->load(AdRequest{});
    // Banners are listed in the order they were created, which the indices below rely on, and they
    // are listed even before they have loaded.
    ASSERT_EQ(screen->banners().size(), 3u);
    EXPECT_FALSE(screen->banners()[0].visible) << "not before it has loaded";

    world.step(FramesPerSecond);
    // A hidden banner stays in the list with its position and size, and only its visible flag
    // changes.
    corner->hide();
    const auto banners = screen->banners();
    EXPECT_TRUE(banners[0].visible);
    EXPECT_EQ(banners[0].adUnit, "unit-1");
    EXPECT_EQ(banners[0].x, 0);
    EXPECT_EQ(banners[0].y, 0);
    // The smart banner takes the full screen width, unlike the fixed sizes of the other two.
    EXPECT_EQ(banners[0].pixels.width, 1280);
    EXPECT_EQ(banners[0].pixels.height, 50);
    EXPECT_FALSE(banners[1].visible);
    // A 300 x 250 rectangle in the bottom right corner starts at x 980 and y 470. Positions name
    // the banner's top left corner, with y growing downwards.
    EXPECT_EQ(banners[1].x, 1280 - 300);
    EXPECT_EQ(banners[1].y, 720 - 250);
    // A 320 x 50 banner in the centre starts at x 480 and y 335.
    EXPECT_EQ(banners[2].x, (1280 - 320) / 2);
    EXPECT_EQ(banners[2].y, (720 - 50) / 2);

    corner->show();
    EXPECT_TRUE(screen->banners()[1].visible);
    // The screen does not keep a banner alive: releasing the game's pointer removes it from the
    // list and moves the later ones up an index.
    top.reset();
    EXPECT_EQ(screen->banners().size(), 2u) << "a banner the game dropped is gone";
}

TEST_F(AdSimulatorTest, NativeLoadsDeliverAnAdOfAKindAskedFor) {
    simulate(config(1.0, 0));
    std::vector<std::string> delivered;
    // Listens for the three kinds on each loader, although each asks for one. An ad of a kind not
    // asked for would appear as an extra line in delivered.
    auto loaderFor = [&](NativeAdKinds kinds) {
        auto loader = sdk().createNativeLoader("unit-4", std::move(kinds));
        loader->onAppInstallAdLoaded.add([&](const auto& ad) {
            delivered.push_back("appInstall " + std::to_string(ad->assets().icon->width()) + " " +
                                std::to_string(ad->assets().images.size()));
        });
        loader->onContentAdLoaded.add(
            [&](const auto& ad) { delivered.push_back("content " + ad->assets().advertiser); });
        loader->onCustomTemplateAdLoaded.add([&](const auto& ad) {
            delivered.push_back("template " + ad->templateId() + " " +
                                std::to_string(ad->image("MainImage") != nullptr));
        });
        loader->load(AdRequest{});
        return loader;
    };
    // The fields are app install, content and the list of template ids. The loaders are kept in
    // variables so that they outlive the step that delivers the ads.
    auto appInstall = loaderFor({true, false, {}});
    auto content = loaderFor({false, true, {}});
    auto custom = loaderFor({false, false, {"10085730"}});
    world.step();
    EXPECT_THAT(delivered,
                ElementsAre("appInstall 64 1", "content Tavren Construction Supplies", "template 10085730 1"));
}

// What the native-ad panels cut or leave empty, and pictures of several shapes.
TEST_F(AdSimulatorTest, NativeAdsTakeTurnsWithTextsPastTheLimitsMissingTextsAndSeveralPictures) {
    simulate(config(1.0, 0));
    std::vector<std::shared_ptr<NativeAppInstallAd>> ads;
    auto loader = sdk().createNativeLoader("unit-4", {true, false, {}});
    loader->onAppInstallAdLoaded.add([&](const auto& ad) { ads.push_back(ad); });
    // Stepping after each load delivers the ads one at a time, so their order in the vector is the
    // order of the turns.
    for (int i = 0; i < 3; ++i) {
        loader->load(AdRequest{});
        world.step();
    }
    ASSERT_EQ(ads.size(), 3u);
    std::vector<size_t> headlines, pictures;
    int emptyBodies = 0;
    for (const auto& ad : ads) {
        headlines.push_back(ad->assets().headline.size());
        pictures.push_back(ad->assets().images.size());
        emptyBodies += ad->assets().body.empty();
        EXPECT_GT(ad->assets().images.front()->width(), 0);
    }
    // One headline sits exactly on 25 and another goes beyond it, which covers both sides of the
    // limit.
    EXPECT_THAT(headlines, testing::Contains(25u));
    EXPECT_THAT(headlines, testing::Contains(testing::Gt(25u)));
    // The order is part of the check: the first ad has one picture, the second two and the third
    // three.
    EXPECT_THAT(pictures, ElementsAre(1u, 2u, 3u));
    EXPECT_EQ(emptyBodies, 1);
    EXPECT_GT(ads[1]->assets().body.size(), 90u);
}

TEST(AdSimulatorConfig, ReadsTheSettingsAndRejectsUnknownFormats) {
    Settings good;
    AdSimulatorConfig::declareSettings(good);
    good.set("ads.fillRate=1");
    // The stray spaces are deliberate: words are trimmed before they are compared.
    good.set("ads.unsupported= banner, orvia:video ");
    const AdSimulatorConfig read = AdSimulatorConfig::fromSettings(good);
    EXPECT_DOUBLE_EQ(read.fillRate, 1.0);
    EXPECT_THAT(read.unsupported, ElementsAre("banner", "orvia:video"));
    EXPECT_FALSE(read.supports("orvia:video"));
    // Refusing one placement leaves the network itself supported.
    EXPECT_TRUE(read.supports("orvia"));

    struct Case {
        const char* assignment;
        const char* message;
    };
    for (const Case& c : {Case{"ads.unsupported=banner,vdeo", "setting ads.unsupported: unknown word 'vdeo'"},
                          Case{"ads.unsupported=orvia:", "unknown word 'orvia:'"}}) {
        SCOPED_TRACE(c.assignment);
        Settings settings;
        AdSimulatorConfig::declareSettings(settings);
        // Setting the bad value does not throw. The words are checked only when the configuration
        // is read, and so only that call is inside the try block.
        settings.set(c.assignment);
        try {
            AdSimulatorConfig::fromSettings(settings);
            ADD_FAILURE() << "no SettingsError";
        } catch (const SettingsError& error) {
            EXPECT_THAT(error.what(), HasSubstr(c.message));
        }
    }
}

}  // namespace
}  // namespace platform
