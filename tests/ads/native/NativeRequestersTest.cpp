/*
 * Tests the behaviours that request native ads by themselves: AdmobNative on UI panels,
 * AdmobNativeOld on 3D panels and AdmobNativeTest on a row of cubes. Each test writes a scene and
 * loads it, and the first frame sends the requests to the scripted loader. The test then answers
 * with deliver() or fail(), both of which step one frame so that the behaviour can react. What
 * follows is read from the texts, textures, registrations and the log. The fixture adds the
 * material "stone" up front, because the 3D scenes refer to it by name.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ads/native/NativeAdTest.h"
#include "platform/core/engine/SceneObject.h"
#include "platform/core/engine/Assets.h"
#include "platform/frontend/visual/Material.h"
#include "platform/frontend/visual/MeshRenderer.h"
#include "platform/frontend/visual/WorldText.h"

namespace {

using namespace native_testing;
using testing::ElementsAre;
using testing::IsEmpty;

// The ad unit expected for a panel whose scene names no AdUnitID.
const std::string SampleUnit = "ca-app-pub-3940256099942544/2247696110";

// Overloads the helper of the same name with one that varies just the headline. The call inside is
// qualified to reach the version taking assets. The ad has a single picture, which matters to the
// tests of panels with more picture objects.
std::shared_ptr<platform::NativeAppInstallAd> appInstall(const std::string& headline) {
    return native_testing::appInstall(
        {headline, "Body", "Install", "Store", "Free", 4, picture(8, 8), picture(2, 2), {picture(32, 18)}});
}

// Takes the three texts that the content panel cuts, and carries two pictures, one wide and one
// tall.
std::shared_ptr<platform::NativeContentAd> content(const std::string& headline, const std::string& body,
                                                   const std::string& advertiser) {
    return native_testing::content(
        {headline, body, advertiser, "Read", picture(8, 8), picture(2, 2), {picture(32, 18), picture(18, 32)}});
}

// A 3D panel: textured boxes and world texts; the boxes share the material "stone".
std::string oldPanel(const std::string& nativeType) {
    // The boxes name the same material asset, so painting that asset directly would change all of
    // them at once.
    const auto box = [](const char* id, const char* name) {
        return std::string(R"({ "id": ")") + id + R"(", "name": ")" + name +
               R"(", "components": [ { "type": "MeshRenderer", "material": { "asset": "stone" } } ] })";
    };
    const auto label = [](const char* id, const char* name) {
        return std::string(R"({ "id": ")") + id + R"(", "name": ")" + name +
               R"(", "components": [ { "type": "WorldText" } ] })";
    };
    // Returns two root objects for a scene's list. "Elsewhere" is no part of the panel but uses
    // the same material, so it reveals paint that leaks out. The ids are fixed, without a name
    // prefix as in panelObject(), so a scene can hold one such panel. It has no objects for the
    // app's price or body.
    return R"({ "name": "Board", "components": [ { "type": "AdmobNativeOld", "NativeType": ")" + nativeType + R"(",
        "AppInstallParentObject": { "ref": "ai" }, "AppInstallAdchoicesLogo": { "ref": "aiChoices" },
        "AppInstallMainImage": [ { "ref": "aiImage0" }, { "ref": "aiImage1" } ], "AppInstallIcon": { "ref": "aiIcon" },
        "AppInstallHeadLineText": { "ref": "aiHeadline" }, "AppInstallCallToAction": { "ref": "aiAction" },
        "AppInstallStore": { "ref": "aiStore" },
        "ContentParentObject": { "ref": "ct" }, "ContentAdAdchoicesLogo": { "ref": "ctChoices" },
        "ContentAdIcon": { "ref": "ctLogo" }, "ContentAdHeadingText": { "ref": "ctHeadline" },
        "ContentAdAdvertiserText": { "ref": "ctAdvertiser" }, "ContentAdCalltoActionText": { "ref": "ctAction" },
        "ContentAdBodyText": { "ref": "ctBody" } } ],
      "children": [
        { "id": "ai", "name": "AppInstall", "children": [ )" +
           box("aiChoices", "AdChoices") + ", " + box("aiIcon", "Icon") + ", " + box("aiImage0", "Image0") + ", " +
           box("aiImage1", "Image1") + ", " + label("aiHeadline", "Headline") + ", " +
           label("aiAction", "CallToAction") + ", " + label("aiStore", "Store") + R"( ] },
        { "id": "ct", "name": "Content", "children": [ )" +
           box("ctChoices", "AdChoices") + ", " + box("ctLogo", "Logo") + ", " + label("ctHeadline", "Headline") +
           ", " + label("ctAdvertiser", "Advertiser") + ", " + label("ctAction", "CallToAction") + ", " +
           label("ctBody", "Body") + R"( ] } ] },
      { "name": "Elsewhere", "components": [ { "type": "MeshRenderer", "material": { "asset": "stone" } } ] })";
}

// Fixture that loads a scene and answers its requests, with one frame run after each. Its
// deliver() hides the base version, which leaves the step to the caller.
class Requesters : public NativeAdTest {
protected:
    explicit Requesters(bool developmentBuild = false) : NativeAdTest(developmentBuild) {
        // Must be in place before load(), since the boxes in oldPanel() ask for the material by
        // this name.
        ads.world.assets().add("stone", std::make_shared<platform::Material>());
    }
    // `objects` is the inside of the object list, without brackets. The step runs the first frame,
    // so the requests have been made when this returns. A test may call it again for another
    // scene; the SDK's call list and the log carry on from the first.
    void load(const std::string& objects) {
        ads.world.writeScene("Requesters", R"({ "objects": [ )" + objects + " ] }");
        ads.world.scenes().loadNow("Requesters");
        ads.world.step();
    }
    // Here the panels take it at once.
    template <class Ad>
    void deliver(const std::shared_ptr<Ad>& ad) {
        // The qualified call is needed: a plain deliver(ad) would call this method again without
        // end.
        NativeAdTest::deliver(ad);
        ads.world.step();
    }
    // Answers the native loader as deliver() does, but with a failure, and lets the panels see it
    // in the same way.
    void fail() {
        ads.scripted.mobileAds.reportFailedToLoad(ads.scripted.mobileAds.nativeLoader(), "No fill");
        ads.world.step();
    }
    // Reads a WorldText on the 3D panels; text() does the same for the Text of the UI panels.
    std::string label(const std::string& path) {
        return object(world(), path).getComponent<platform::WorldText>()->text;
    }
    // Null means that nothing was painted on the object's material.
    platform::TexturePtr paint(const std::string& path) {
        return object(world(), path).getComponent<platform::MeshRenderer>()->material->texture;
    }
};

// The same fixture with the world set up as a development build.
class DevelopmentRequesters : public Requesters {
protected:
    DevelopmentRequesters() : Requesters(true) {}
};

TEST_F(Requesters, EachPanelAsksForTheKindItNamesAndCustomTemplateForNothing) {
    load(panelObject("Install", "AdmobNative", R"("NativeType": "AppInstall",)") + ", " +
         panelObject("News", "AdmobNative", R"("NativeType": "Content", "AdUnitID": "unit-9",)") + ", " +
         panelObject("Custom", "AdmobNative", R"("NativeType": "CustomTemplate",)"));
    // Each panel makes its loader and then loads it, in the order of the scene. The list must
    // match as a whole, so the custom-template panel adds no entry.
    EXPECT_THAT(ads.scripted.mobileAds.calls(),
                ElementsAre("create nativeLoader " + SampleUnit + " appInstall", "load nativeLoader " + SampleUnit,
                            "create nativeLoader unit-9 content", "load nativeLoader unit-9"));
    // No answer has been given, so further frames must not bring up either half of a panel.
    ads.world.step(3);
    for (const char* panel : {"Install", "News", "Custom"}) {
        EXPECT_FALSE(shown(world(), std::string(panel) + "/AppInstall")) << panel;
        EXPECT_FALSE(shown(world(), std::string(panel) + "/Content")) << panel;
    }
}

TEST_F(Requesters, AnArrivedAdFillsItsPanelAsTheSingletonsPanelDoes) {
    load(panelObject("Install", "AdmobNative", R"("NativeType": "AppInstall",)"));
    // One character over the limit of 25, so the headline below is 25 letters followed by dots.
    const auto ad = appInstall(std::string(26, 'h'));
    deliver(ad);
    EXPECT_TRUE(ads.world.logged("] App install ad loaded."));
    EXPECT_TRUE(shown(world(), "Install/AppInstall"));
    EXPECT_FALSE(shown(world(), "Install/Content"));
    EXPECT_EQ(text(world(), "Install/AppInstall/Headline"), std::string(25, 'h') + "...");
    EXPECT_EQ(object(world(), "Install/AppInstall/Icon").getComponent<platform::RawImage>()->texture,
              ad->assets().icon);
    EXPECT_TRUE(ads.world.logged("] AppInstall Image [0] Width: 4 Height: 4  = getImage Width: 32  height: 18"));
    // Ten is the number of objects under AppInstall: logo, icon, three pictures and five texts.
    // The ad itself brings one picture.
    EXPECT_EQ(registrations(*ad).size(), 10u);
    EXPECT_THAT(ads.world.errors(), IsEmpty());
}

TEST_F(DevelopmentRequesters, AFailedLoadHidesTheUiPanelButNotThe3DOne) {
    load(panelObject("Install", "AdmobNative", R"("NativeType": "AppInstall",)"));
    fail();
    // Here the object carrying the behaviour is switched off, not just the AppInstall panel below
    // it.
    EXPECT_FALSE(object(world(), "Install").activeSelf());
    EXPECT_TRUE(ads.world.logged("] Native ad failed to load: No fill"));
    EXPECT_TRUE(ads.world.logged("] Deactivating native Object"));

    load(oldPanel("AppInstall"));
    fail();
    EXPECT_TRUE(object(world(), "Board").activeSelf());
    EXPECT_FALSE(shown(world(), "Board/AppInstall"));
    // The count runs over the whole log, so 2 means one line from the UI panel and one from the 3D
    // panel.
    EXPECT_EQ(ads.world.count("] Native ad failed to load: No fill"), 2);
}

TEST_F(Requesters, The3DPanelCutsItsTextsWithoutDotsAndPaintsOnlyItsOwnObjects) {
    load(oldPanel("AppInstall"));
    const auto ad = appInstall(std::string(26, 'h'));
    deliver(ad);
    EXPECT_TRUE(shown(world(), "Board/AppInstall"));
    // The same 26 letters as in the UI test, but cut to 25 with nothing appended.
    EXPECT_EQ(label("Board/AppInstall/Headline"), std::string(25, 'h'));
    EXPECT_EQ(label("Board/AppInstall/Store"), "Store");
    EXPECT_EQ(label("Board/AppInstall/CallToAction"), "Install");
    EXPECT_EQ(paint("Board/AppInstall/Icon"), ad->assets().icon);
    EXPECT_EQ(paint("Board/AppInstall/AdChoices"), ad->assets().adChoicesLogo);
    EXPECT_EQ(paint("Board/AppInstall/Image0"), ad->assets().images[0]);
    // Image1 is registered with the ad below although it gets no texture.
    EXPECT_EQ(paint("Board/AppInstall/Image1"), nullptr) << "only the first picture";
    // Had the panel painted the shared "stone" itself, its texture would show up here too.
    EXPECT_EQ(paint("Elsewhere"), nullptr) << "the shared material is left alone";
    EXPECT_THAT(registrations(*ad), ElementsAre("icon Icon", "adChoicesLogo AdChoices", "image Image0", "image Image1",
                                                "headline Headline", "store Store", "callToAction CallToAction"));
}

TEST_F(Requesters, The3DContentPanelCutsTheHeadlineAt30AndTheOthersAt25) {
    load(oldPanel("Content"));
    const std::string twentySix(26, 'b');
    // Each text is one character over its limit: 31 against 30 for the headline, 26 against 25 for
    // body and advertiser.
    const auto ad = content(std::string(31, 'h'), twentySix, twentySix);
    // Marks the log before the ad arrives, so that the messages compared are those of the
    // delivery.
    const size_t from = ads.mark();
    deliver(ad);
    EXPECT_THAT(ads.messages(from), ElementsAre("Content ad loaded.", "2"));
    EXPECT_TRUE(shown(world(), "Board/Content"));
    EXPECT_EQ(label("Board/Content/Headline"), std::string(30, 'h'));
    EXPECT_EQ(label("Board/Content/Body"), std::string(25, 'b'));
    EXPECT_EQ(label("Board/Content/Advertiser"), std::string(25, 'b'));
    EXPECT_EQ(label("Board/Content/CallToAction"), "Read");
    EXPECT_EQ(paint("Board/Content/Logo"), ad->assets().logo);
    // The other texts are filled in as well, but just these two objects are registered.
    EXPECT_THAT(registrations(*ad), ElementsAre("logo Logo", "headline Headline"));
}

TEST_F(Requesters, TheTestRowRegistersItsCubesAsFarAsTheyGo) {
    struct Case {
        int cubes;
        std::vector<std::string> expected;
    };
    // The position in the row decides the role: the first cube is the body, the second the price,
    // and so on through seven roles.
    const std::vector<std::string> all{"body Cube0", "price Cube1", "callToAction Cube2", "headline Cube3",
                                       "icon Cube4", "store Cube5", "adChoicesLogo Cube6"};
    // Eight cubes are one more than the roles, so Cube7 stays unregistered; three cubes take the
    // first three roles and the rest are dropped.
    for (const Case& c : {Case{8, all}, Case{3, {all.begin(), all.begin() + 3}}}) {
        SCOPED_TRACE(c.cubes);
        std::string cubes, refs;
        for (int i = 0; i < c.cubes; ++i) {
            const std::string n = std::to_string(i);
            // The cubes follow the row in the object list, so each starts with a comma, while the
            // references need one only between them.
            cubes += R"(, { "id": "cube)" + n + R"(", "name": "Cube)" + n + "\" }";
            refs += std::string(i ? ", " : "") + R"({ "ref": "cube)" + n + "\" }";
        }
        // The SDK's call list grows over both rounds; its size before the load marks where this
        // round's calls begin.
        const size_t calls = ads.scripted.mobileAds.calls().size();
        load(R"({ "name": "Row", "components": [ { "type": "AdmobNativeTest", "Cubes": [ )" + refs + " ] } ] }" +
             cubes);
        const std::string unit = "ca-app-pub-0000000000000000/1000000006";
        EXPECT_THAT(std::vector(ads.scripted.mobileAds.calls().begin() + static_cast<long>(calls),
                                ads.scripted.mobileAds.calls().end()),
                    ElementsAre("create nativeLoader " + unit + " content", "load nativeLoader " + unit,
                                "create nativeLoader " + unit + " appInstall", "load nativeLoader " + unit));
        const auto ad = appInstall("App");
        deliver(ad);
        EXPECT_EQ(registrations(*ad), c.expected);
    }
}

}  // namespace
