/*
 * Checks how AdmobNativeAdvancedLoader panels take native ads from the TavrenSdk singleton, fill
 * their views and register them with the ad. An ad delivered to the loader raises a ready flag in
 * the SDK; a panel that has not shown anything yet takes one in the next step, clears that flag
 * and shows its AppInstall or Content part. An ad that no panel has taken stays ready for another
 * one. Texts, sprites, registration order and log lines are compared exactly, so changing the
 * order of the fill shows up here.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ads/native/AdmobNativeAdvancedLoader.h"
#include "ads/native/NativeAdTest.h"
#include "platform/core/engine/SceneObject.h"
#include "platform/frontend/visual/Sprite.h"

namespace {

using namespace native_testing;
using mediation_testing::MediationWorld;
using testing::ElementsAre;

// Adds scene loading to the shared native-ad fixture: load() writes the SDK and the panels into
// one scene, since a panel needs the singleton to get an ad.
class NativePanel : public NativeAdTest {
protected:
    // Panel "Panel" in the scene; `later` holds an inactive "Later/Second" panel.
    void load(const std::string& panelFields = "", const std::string& later = "") {
        // The SDK gets an empty sequence list, so the native request is not mixed with
        // interstitials or videos.
        ads.writeSdkScene("Panels", R"("adSequences": [])",
                          ", " + panelObject("Panel", "AdmobNativeAdvancedLoader", panelFields) + later);
        ads.world.scenes().loadNow("Panels");
        ads.world.step();
    }
    ads::AdmobNativeAdvancedLoader& panel(const std::string& path = "Panel") {
        return *object(world(), path).getComponent<ads::AdmobNativeAdvancedLoader>();
    }
};

TEST_F(NativePanel, BothKindsInOneFrameTheAppInstallAdWinsAndContentWaitsForTheNextPanel) {
    load("", R"(, { "name": "Later", "active": false, "children": [ )" +
                 panelObject("Second", "AdmobNativeAdvancedLoader") + " ] }");
    EXPECT_FALSE(shown(world(), "Panel/AppInstall"));
    EXPECT_FALSE(shown(world(), "Panel/Content"));
    // Content is delivered first and still loses, so the choice depends on the kind of ad and not
    // on the order of arrival.
    deliver(content());
    deliver(appInstall());
    ads.world.step();

    EXPECT_TRUE(shown(world(), "Panel/AppInstall"));
    EXPECT_FALSE(shown(world(), "Panel/Content"));
    EXPECT_TRUE(panel().ShowStatus);
    // Taking an ad clears its own flag alone, which keeps the content ad available for the second
    // panel.
    EXPECT_FALSE(ads.sdk().NativeAppInstallAdReady);
    EXPECT_TRUE(ads.sdk().NativeContentAdReady) << "left for another panel";

    // Activating the parent starts the second panel, which finds the waiting content ad without a
    // new delivery.
    object(world(), "Later").setActive(true);
    ads.world.step();
    EXPECT_TRUE(shown(world(), "Later/Second/Content"));
    EXPECT_FALSE(shown(world(), "Later/Second/AppInstall"));
    EXPECT_EQ(text(world(), "Later/Second/Content/Headline"), "News");
    EXPECT_FALSE(ads.sdk().NativeContentAdReady);
}

// The ad has two pictures for three image views and no price, so one fill covers the filled, the
// leftover and the empty view.
TEST_F(NativePanel, FillsTheAppInstallPanelAndRegistersItsViewsInOrder) {
    load();
    const auto first = picture(320, 180);
    const auto second = picture(100, 200);
    const auto icon = picture(64, 64);
    // The two main pictures differ in size, so the log lines and the sprite show which texture
    // went into which view.
    const auto ad = appInstall({"App", "App body", "Install", "Store", "", 4, icon, picture(2, 2), {first, second}});
    deliver(ad);
    const size_t from = ads.mark();
    ads.world.step();

    const std::string now = "0.033333335";
    EXPECT_THAT(ads.messages(from),
                ElementsAre("App install ad loaded.", "Before" + now, "After" + now,
                            "AppInstall Image [0] Width: 4 Height: 4  = getImage Width: 320  height: 180",
                            "AppInstall Image [1] Width: 4 Height: 4  = getImage Width: 100  height: 200",
                            "registering appinstall", "Registered appinstall"));
    EXPECT_EQ(object(world(), "Panel/AppInstall/Icon").getComponent<platform::RawImage>()->texture, icon);

    const auto& filled = *object(world(), "Panel/AppInstall/Image1").getComponent<platform::Image>();
    // Stops the test before the sprite is dereferenced below.
    ASSERT_TRUE(filled.sprite);
    EXPECT_EQ(filled.sprite->texture(), second);
    // The sprite spans the whole second texture, 100 by 200, with its pivot in the middle;
    // together with preserveAspect this keeps the picture's proportions in the view.
    EXPECT_EQ(filled.sprite->rect(), (platform::Rect{0, 0, 100, 200}));
    EXPECT_EQ(filled.sprite->pivot(), glm::vec2(0.5f));
    EXPECT_TRUE(filled.preserveAspect);
    // Image2 is the third view and there are two textures, so it keeps its 4-pixel placeholder and
    // its aspect setting.
    const auto& placeholder = *object(world(), "Panel/AppInstall/Image2").getComponent<platform::Image>();
    EXPECT_EQ(placeholder.sprite->texture()->width(), 4) << "beyond the textures the placeholder stays";
    EXPECT_FALSE(placeholder.preserveAspect);

    EXPECT_EQ(text(world(), "Panel/AppInstall/Price"), "") << "a missing text is empty";
    // Views are registered whether or not they were filled: Image2 and the empty Price are in the
    // list.
    EXPECT_THAT(registrations(*ad), ElementsAre("icon Icon", "adChoicesLogo AdChoices", "image Image0", "image Image1",
                                                "image Image2", "headline Headline", "body Body", "price Price",
                                                "store Store", "callToAction CallToAction"));
}

// The content panel has its own order: images are registered first and the AdChoices view near the
// end, whereas the app-install panel begins with icon and AdChoices.
TEST_F(NativePanel, FillsTheContentPanelAndRegistersItsViewsInOrder) {
    load();
    const auto choices = picture(2, 2);
    const auto ad =
        content({"News", "News body", "Paper", "Read", picture(8, 8), choices, {picture(40, 30), picture(30, 40)}});
    deliver(ad);
    const size_t from = ads.mark();
    ads.world.step();

    const std::string now = "0.033333335";
    EXPECT_THAT(
        ads.messages(from),
        ElementsAre("Content ad loaded.", "Before" + now, "After" + now, "2", "downloading content ad",
                    "downloaded main image", "ContentAd Image [0] Width: 4 Height: 4  = getImage Width: 40  height: 30",
                    "ContentAd Image [1] Width: 4 Height: 4  = getImage Width: 30  height: 40",
                    "registering content ad", "Registered content ad"));
    EXPECT_TRUE(shown(world(), "Panel/Content"));
    EXPECT_EQ(object(world(), "Panel/Content/AdChoices").getComponent<platform::RawImage>()->texture, choices);
    EXPECT_EQ(text(world(), "Panel/Content/CallToAction"), "Read");
    EXPECT_EQ(text(world(), "Panel/Content/Advertiser"), "Paper");
    EXPECT_THAT(registrations(*ad),
                ElementsAre("image Image0", "image Image1", "image Image2", "callToAction CallToAction",
                            "headline Headline", "body Body", "adChoicesLogo AdChoices", "advertiser Advertiser"));
}

// The cases sit at each limit and one above it: 25 characters stay as they are, while 26 become
// the first 25 plus three dots, 28 in all. The advertiser is limited for content ads; in the
// app-install cases its length is 0 and goes unused.
TEST(NativePanelTexts, LongTextsEndInDotsAtTheirLimits) {
    struct Case {
        bool appInstall;
        size_t headline, body, advertiser;
    };
    // At 120 characters this is longer than each of the three limits, so a text that comes back
    // unchanged is one that is not shortened.
    const std::string whole(120, 'w');
    const auto expected = [](size_t length, size_t limit) {
        return length <= limit ? std::string(length, 'x') : std::string(limit, 'x') + "...";
    };
    for (const Case& c :
         {Case{true, 25, 90, 0}, Case{true, 26, 91, 0}, Case{false, 25, 90, 15}, Case{false, 26, 91, 16}}) {
        SCOPED_TRACE(std::to_string(c.headline) + (c.appInstall ? " app-install" : " content"));
        // A panel that has shown an ad takes no other, so each case needs a world of its own.
        MediationWorld ads;
        ads.writeSdkScene("Panels", R"("adSequences": [])", ", " + panelObject("Panel", "AdmobNativeAdvancedLoader"));
        ads.world.scenes().loadNow("Panels");
        ads.world.step();
        const std::string headline(c.headline, 'x'), body(c.body, 'x'), advertiser(c.advertiser, 'x');
        auto& loader = ads.scripted.mobileAds.nativeLoader();
        if (c.appInstall)
            ads.scripted.mobileAds.reportLoaded(
                loader, appInstall({headline, body, whole, whole, whole, 4, nullptr, nullptr, {}}));
        else
            ads.scripted.mobileAds.reportLoaded(loader,
                                                content({headline, body, advertiser, whole, nullptr, nullptr, {}}));
        ads.world.step();
        const std::string panel = c.appInstall ? "Panel/AppInstall/" : "Panel/Content/";
        EXPECT_EQ(text(ads.world, panel + "Headline"), expected(c.headline, 25));
        EXPECT_EQ(text(ads.world, panel + "Body"), expected(c.body, 90));
        EXPECT_EQ(text(ads.world, panel + "CallToAction"), whole);
        if (c.appInstall) {
            EXPECT_EQ(text(ads.world, panel + "Price"), whole);
            EXPECT_EQ(text(ads.world, panel + "Store"), whole);
        } else {
            EXPECT_EQ(text(ads.world, panel + "Advertiser"), expected(c.advertiser, 15));
        }
    }
}

TEST_F(NativePanel, DisablingAskesForTheNextAdTwoSecondsLaterEvenWhenNeverFilled) {
    load();
    // This name hides the fixture's load() from here on, so the scene has to be loaded first.
    const std::string load = "load nativeLoader ca-app-pub-0000000000000000/1000000005";
    ASSERT_EQ(ads.calls(load), 1) << "the start-up request";
    panel().setEnabled(false);
    ads.world.run(1.9);
    EXPECT_EQ(ads.calls(load), 1);
    ads.world.run(0.2);
    EXPECT_EQ(ads.calls(load), 2);
}

// ShowStatus is set in the scene before any ad arrives. The panel then leaves both ads alone, and
// the ready flags stay raised for other panels.
TEST_F(NativePanel, APanelAlreadyMarkedShownFillsNothing) {
    load(R"("ShowStatus": true,)");
    deliver(appInstall());
    deliver(content());
    ads.world.step(3);
    EXPECT_FALSE(shown(world(), "Panel/AppInstall"));
    EXPECT_FALSE(shown(world(), "Panel/Content"));
    EXPECT_TRUE(ads.sdk().NativeAppInstallAdReady);
    EXPECT_TRUE(ads.sdk().NativeContentAdReady);
}

// The scene is written by hand because the fixture's load() would add the SDK. Five steps with a
// single error show that the message is not repeated in each frame.
TEST(NativePanelAlone, WithoutTheAdSingletonThePanelStaysHiddenAndSaysSoOnce) {
    MediationWorld ads;
    ads.world.writeScene("Alone", R"({ "objects": [ )" + panelObject("Panel", "AdmobNativeAdvancedLoader") + " ] }");
    ads.world.scenes().loadNow("Alone");
    ads.world.step(5);
    EXPECT_FALSE(shown(ads.world, "Panel/AppInstall"));
    ASSERT_EQ(ads.world.errors().size(), 1u);
    EXPECT_THAT(ads.world.errors()[0], testing::HasSubstr("no TavrenSdk in this run"));
}

}  // namespace
