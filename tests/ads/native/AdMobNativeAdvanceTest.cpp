/*
 * Checks AdMobNativeAdvance, which requests a custom-template native ad and puts one of its
 * pictures into a RawImage of the scene. The fixture loads the scene, which sends the request; a
 * test then delivers an ad through the scripted loader and steps the world so that the component
 * handles it. Results are read from the picture's texture, the log, and the clicks and impressions
 * recorded by the ad itself.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ads/mediation/MediationWorld.h"
#include "ads/native/AdMobNativeAdvance.h"
#include "ads/native/NativePanelScene.h"
#include "platform/core/engine/SceneObject.h"
#include "platform/services/simulated_sdks/CustomTemplateAd.h"

namespace {

using mediation_testing::MediationWorld;
using native_testing::picture;
using testing::ElementsAre;
using testing::IsEmpty;

const std::string Unit = "ca-app-pub-0000000000000000/1000000007";

// The constructor already loads the scene and steps it, so each test begins after the ad request
// was sent.
class CustomTemplate : public testing::Test {
protected:
    CustomTemplate() {
        // "imgMain" refers to the RawImage by its path, so the object name and the path must stay
        // the same.
        ads.world.writeScene("Custom", R"({ "objects": [
            { "name": "Picture", "components": [ { "type": "RawImage" } ] },
            { "name": "Custom", "components": [ { "type": "AdMobNativeAdvance", "imgMain": { "path": "Picture" } } ] } ] })");
        ads.world.scenes().loadNow("Custom");
        ads.world.step();
    }
    // Delivers an ad and returns it, so the test can compare pictures and read clicks on the very
    // object the component received. MainImage and Image2 are different textures, which shows
    // which one was put on display.
    std::shared_ptr<platform::CustomTemplateAd> deliver(const std::string& templateId, bool withPicture = true) {
        std::vector<platform::CustomTemplateAd::Asset> assets{{"MainImage", "", picture(4, 4)},
                                                              {"Headline", "Hello", nullptr}};
        if (withPicture) assets.push_back({"Image2", "", picture(30, 20)});
        auto ad = std::make_shared<platform::CustomTemplateAd>(templateId, std::move(assets));
        ads.scripted.mobileAds.reportLoaded(ads.scripted.mobileAds.nativeLoader(), ad);
        ads.world.step();
        return ad;
    }
    platform::TexturePtr shownPicture() {
        return ads.world.find("Picture")->getComponent<platform::RawImage>()->texture;
    }
    ads::AdMobNativeAdvance& custom() {
        return *ads.world.find("Custom")->getComponent<ads::AdMobNativeAdvance>();
    }

    MediationWorld ads;
};

// The whole list is compared: initialize, create, load. After the reported failure five seconds
// pass, and the count must still be 3.
TEST_F(CustomTemplate, AsksOnceForTheOneTemplateOfItsOwnUnit) {
    EXPECT_THAT(ads.scripted.mobileAds.calls(),
                ElementsAre("initialize ca-app-pub-3940256099942544~3347511713",
                            "create nativeLoader " + Unit + " template:10085730", "load nativeLoader " + Unit));
    EXPECT_TRUE(ads.world.logged("] Ad ID : " + Unit));
    ads.scripted.mobileAds.reportFailedToLoad(ads.scripted.mobileAds.nativeLoader(), "No fill");
    ads.world.run(5);
    EXPECT_TRUE(ads.world.logged("] Ad Loader fail event received with message: No fill"));
    EXPECT_EQ(ads.scripted.mobileAds.calls().size(), 3u) << "no retry";
}

TEST_F(CustomTemplate, OnlyTheTwoKnownTemplatesAreDisplayed) {
    struct Case {
        const char* templateId;
        const char* line;
    };
    // The unknown template comes first on purpose: its check counts "displayed" in the whole log,
    // which would no longer be zero after one of the known templates.
    for (const Case& c : {Case{"555", nullptr}, Case{"10063170", "] template 1 displayed"},
                          Case{"10085730", "] template 2 displayed"}}) {
        SCOPED_TRACE(c.templateId);
        // Taken before the delivery, so that the unknown template can be shown to leave the
        // picture untouched.
        const platform::TexturePtr before = shownPicture();
        const size_t from = ads.mark();
        const auto ad = deliver(c.templateId);
        EXPECT_TRUE(ads.world.logged(std::string("] temlate id : ") + c.templateId));
        if (c.line) {
            EXPECT_EQ(shownPicture(), ad->image("Image2"));
            // messages() returns lines without their prefix, so the two characters "] " are cut
            // from the expected text.
            EXPECT_EQ(ads.messages(from).back(), std::string(c.line).substr(2));
        } else {
            EXPECT_EQ(shownPicture(), before);
            EXPECT_EQ(ads.world.count("displayed"), 0);
        }
    }
}

// Names are logged for a template that is not displayed as well, in the order in which deliver()
// lists the assets.
TEST_F(CustomTemplate, EveryAssetNameIsLoggedOncePerArrivalInTheAdsOrder) {
    size_t from = ads.mark();
    deliver("555");
    const auto names = [&](size_t start) {
        std::vector<std::string> found;
        for (const auto& line : ads.messages(start))
            if (line.starts_with("available assets name : ")) found.push_back(line);
        return found;
    };
    EXPECT_THAT(names(from), ElementsAre("available assets name : MainImage", "available assets name : Headline",
                                         "available assets name : Image2"));
    // More steps without a new ad must add no lines: the arrival is used up by the step that
    // handled it.
    ads.world.step(3);
    EXPECT_EQ(names(from).size(), 3u) << "an arrival is handled once";
    // A new mark leaves the first ad's three names out, so 3 here belongs to the second ad alone.
    from = ads.mark();
    deliver("10085730");
    EXPECT_EQ(names(from).size(), 3u);
}

// The template is a known one, but the ad carries no Image2. The comparison is by pointer, so even
// an equal-looking replacement would fail.
TEST_F(CustomTemplate, AnAdWithoutItsPictureLeavesTheRawImageAsItWas) {
    const auto placeholder = picture(2, 2);
    ads.world.find("Picture")->getComponent<platform::RawImage>()->texture = placeholder;
    deliver("10063170", false);
    EXPECT_EQ(shownPicture(), placeholder);
    EXPECT_FALSE(ads.world.logged("template 1 displayed"));
}

TEST_F(CustomTemplate, AClickIsReportedOnTheMainImageWithAnImpressionOnceAnAdHasCome) {
    // Before an ad has arrived a click has nothing to refer to; it must pass without a log line.
    custom().AdClicked();
    EXPECT_FALSE(ads.world.logged("Clicking"));
    const auto ad = deliver("10085730");
    custom().AdClicked();
    // The click is reported under "MainImage" although the picture on display is Image2. The same
    // call also records the impression.
    EXPECT_THAT(ad->clicks(), ElementsAre("MainImage"));
    EXPECT_EQ(ad->impressions(), 1);
    EXPECT_TRUE(ads.world.logged("] Clicking on native MainImage"));
    EXPECT_THAT(ads.world.errors(), IsEmpty());
}

}  // namespace
