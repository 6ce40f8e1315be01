/*
 * Loads one custom template ad and puts its picture on a raw image. The loader's callbacks only
 * store the ad and raise adLoaded; the next onFrame lowers the flag, reads the picture and the
 * template id and swaps the texture. AdClicked works on the stored ad, whether or not its picture
 * was displayed.
 */
#include "ads/native/AdMobNativeAdvance.h"

#include "platform/services/simulated_sdks/Ads.h"
#include "platform/services/simulated_sdks/CustomTemplateAd.h"
#include "platform/services/simulated_sdks/MobileAds.h"
#include "platform/services/simulated_sdks/NativeAdLoader.h"
#include "platform/core/engine/Engine.h"
#include "platform/core/engine/Log.h"
#include "platform/core/scene/FieldCodec.h"
#include "platform/core/settings/Settings.h"

namespace ads {

// The setting is read once, while the behaviour is being built; AdUnitId is const, so a later
// change of the setting does not reach it.
AdMobNativeAdvance::AdMobNativeAdvance()
    : AdUnitId(platform::Engine::current().settings().getString("ads.googlePlay.customNativeId")) {}

void AdMobNativeAdvance::onFirstFrame() {
    platform::MobileAds& sdk = system<platform::Ads>().mobileAds();
    sdk.initialize(ApplicationId);
    adLoaded = false;
    RequestAd();
}

void AdMobNativeAdvance::RequestAd() {
    platform::MobileAds& sdk = system<platform::Ads>().mobileAds();
    // Both built-in kinds are switched off, so the request names only "10085730", the text form of
    // NATIVE_AD_TEMPLATE_2.
    adLoader =
        sdk.createNativeLoader(AdUnitId, {.appInstall = false, .content = false, .customTemplateIds = {TemplateId}});
    // The callbacks hold a handle instead of `this` and test it first, because an answer may come
    // after the behaviour is gone.
    const platform::Handle<AdMobNativeAdvance> self(this);
    // Both handlers are added before load(), so an answer given at once still finds them.
    adLoader->onCustomTemplateAdLoaded.add([self](const std::shared_ptr<platform::CustomTemplateAd>& ad) {
        if (!self || !ad) return;
        self->customNativeTemplateAd = ad;
        self->adLoaded = true;
    });
    adLoader->onFailedToLoad.add([self](const std::string& message) {
        if (self) self->log().info("Ad Loader fail event received with message: " + message);
    });
    adLoader->load({});
    log().info("Ad ID : " + adLoader->adUnitId());
}

void AdMobNativeAdvance::onFrame() {
    if (!adLoaded) return;
    // Cleared first: an ad that cannot be shown is not tried again every frame.
    adLoaded = false;
    // The flag is raised only together with a non-null ad, so this needs no test.
    platform::CustomTemplateAd& ad = *customNativeTemplateAd;
    mainImageTexture = ad.image("Image2");
    const std::string templateId = ad.templateId();
    log().info("temlate id : " + templateId);
    for (const std::string& name : ad.availableAssetNames()) log().info("available assets name : " + name);
    // The ids are compared as text: "10085730" picks "template 2 displayed", while an unknown id
    // gives null and leaves the raw image alone.
    const char* displayed = templateId == std::to_string(NATIVE_AD_TEMPLATE_1)   ? "template 1 displayed"
                            : templateId == std::to_string(NATIVE_AD_TEMPLATE_2) ? "template 2 displayed"
                                                                                 : nullptr;
    if (!displayed) return;
    // An ad without the picture leaves the raw image as it was rather than blank.
    if (!mainImageTexture) return log().info("the template ad has no picture \"Image2\": nothing displayed");
    imgMain->texture = mainImageTexture;
    log().info(displayed);
}

// A click before the first ad has arrived does nothing.
void AdMobNativeAdvance::AdClicked() {
    if (!customNativeTemplateAd) return;
    customNativeTemplateAd->performClick("MainImage");
    customNativeTemplateAd->recordImpression();
    log().info("Clicking on native MainImage");
}

void AdMobNativeAdvance::describe(platform::TypeBuilder<AdMobNativeAdvance>& type) {
    type.field("imgMain", &AdMobNativeAdvance::imgMain).method("AdClicked", &AdMobNativeAdvance::AdClicked);
}

}  // namespace ads
