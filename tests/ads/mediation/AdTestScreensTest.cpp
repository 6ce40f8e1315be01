/*
 * Runs the Sample and TestPromo screen components beside an ad SDK object in a small scene written
 * by the fixture. Clicks, a key press and promotion calls go in; the tests read back texts, log
 * lines, recorded analytics calls and errors.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "ads/mediation/MediationWorld.h"
#include "ads/mediation/Sample.h"
#include "ads/mediation/TestPromo.h"
#include "platform/core/engine/SceneObject.h"
#include "platform/services/simulated_sdks/ScriptedAnalytics.h"
#include "platform/services/input/Input.h"
#include "platform/services/input/KeyCode.h"
#include "platform/frontend/ui/Text.h"

namespace {

using mediation_testing::MediationWorld;
using testing::ElementsAre;
using testing::IsEmpty;

// Begins with a comma because writeSdkScene appends it after its own "Ads" object. Money starts as
// "unset", so the "0" checked later must have been written by the code.
const std::string Screen = R"(,
    { "name": "Click", "components": [ { "type": "Text" } ] },
    { "name": "Money", "components": [ { "type": "Text", "text": "unset" } ] },
    { "name": "Done", "active": false },
    { "name": "Screen", "components": [
        { "type": "Sample", "text": { "path": "Click" }, "txtRewarded": { "path": "Money" }, "pnDone": { "path": "Done" } },
        { "type": "TestPromo" } ] })";

class AdTestScreens : public testing::Test {
protected:
    AdTestScreens() {
        ads.writeSdkScene("Screen", R"("adSequences": [ { "adSequence": ["EMPTY"] },
            { "adSequence": ["ADMOBINTERSTITIAL"], "failOver": "EMPTY" } ])",
                          Screen);
        ads.world.scenes().loadNow("Screen");
        // Fixed so that the birth year does not vary with the clock: the 1990 expected below is 28
        // years before 2018. It has to be in place before the step that runs the first frame.
        ads.sdk().localYear = [] { return 2018; };
        ads.world.step();
    }
    ads::Sample& sample() { return *ads.world.find("Screen")->getComponent<ads::Sample>(); }
    std::string text(const char* object) {
        return ads.world.find(object)->getComponent<platform::Text>()->text;
    }

    MediationWorld ads;
};

TEST_F(AdTestScreens, FirstClickUpdatesTheScreenEvenWhenTheSequenceSkipsIt) {
    const size_t from = ads.mark();
    sample().ButtonClick();
    EXPECT_EQ(text("Click"), " Button Clicked 0");
    EXPECT_TRUE(ads.world.find("Done"));
    EXPECT_THAT(ads.messages(from), IsEmpty()) << "no ad on the first request";
    sample().resetDone();
    sample().ButtonClick();
    EXPECT_EQ(text("Click"), " Button Clicked 1");
    EXPECT_TRUE(ads.world.logged("] ADMOBINTERSTITIAL"));
    // Each click records its level, the first included, though that one showed no ad.
    EXPECT_THAT(ads.scripted.analytics.calls(),
                ElementsAre("event Main Menu", "gender male", "birthYear 1990", "event Level : 1", "event Level : 2"))
        << "the profile is set on the first frame";
    EXPECT_EQ(text("Money"), "0");
}

TEST_F(AdTestScreens, EscapeReloadsTheScene) {
    ads.world.system<platform::Input>().pressKey(platform::KeyCode::Escape);
    ads.world.step(2);
    EXPECT_EQ(ads.world.count("] Reloading Level"), 1);
    // One load from the fixture and one from the reload.
    EXPECT_EQ(ads.world.count("Scene loaded: Screen"), 2);
}

TEST_F(AdTestScreens, PromotionButtonsNeedAPromotionInTheScenes) {
    ads::TestPromo& buttons = *ads.world.find("Screen")->getComponent<ads::TestPromo>();
    buttons.btnTavrenShowAds();
    EXPECT_THAT(ads.world.errors(), IsEmpty()) << "the feed has not come in: nothing to show";
    ads.world.destroy(*ads.world.find("Ads"));
    ads.world.step();
    // With the "Ads" object gone the buttons have no promotion to call, and that raises an
    // exception rather than passing silently.
    EXPECT_THROW(buttons.btnTavrenRequestAds(), platform::MissingReference);
}

}  // namespace
