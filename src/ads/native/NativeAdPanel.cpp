/*
 * Fills the app-install or the content panel from an ad, registers the filled objects as the ad's
 * views and then activates the panel. A derived class hides both panels and calls the show method
 * that suits its ad. Both show methods copy the picture list between two time logs, hand it to
 * fillPictures and shorten the long texts. Activation comes last, so a call that ends early at a
 * missing reference does not activate a half-filled panel.
 */
#include "ads/native/NativeAdPanel.h"

#include "ads/native/NativePictures.h"
#include "ads/native/NativeText.h"
#include "platform/services/simulated_sdks/NativeAppInstallAd.h"
#include "platform/services/simulated_sdks/NativeContentAd.h"
#include "platform/core/engine/Decimal.h"
#include "platform/core/engine/Log.h"
#include "platform/core/engine/SceneObject.h"
#include "platform/core/time/GameClock.h"

namespace ads {

using platform::NativeAssetView;

void NativeAdPanel::hidePanels() {
    ContentParentObject->setActive(false);
    AppInstallParentObject->setActive(false);
}

void NativeAdPanel::logTime(const char* word) {
    // The narrowing to float leaves about seven significant digits, so the logged time gets
    // coarser the longer the app runs.
    log().info(word + platform::decimal(static_cast<float>(clock().realtimeSinceStartup())));
}

void NativeAdPanel::showAppInstall(platform::NativeAppInstallAd& ad, const AppInstallPictures& pictures) {
    AppInstallIcon->texture = pictures.icon;
    AppInstallAdchoicesLogo->texture = pictures.adChoicesLogo;
    logTime("Before");
    // The two logged times enclose just this copy of the picture list.
    const std::vector<platform::TexturePtr> images = pictures.images;
    logTime("After");
    fillPictures(log(), "AppInstall Image [", appInstallImages, images);

    ad.registerView(NativeAssetView::Icon, AppInstallIcon->sceneObject());
    log().info("registering appinstall");
    ad.registerView(NativeAssetView::AdChoicesLogo, AppInstallAdchoicesLogo->sceneObject());
    // The whole object list is registered, including objects that fillPictures left with a
    // placeholder because the ad had fewer pictures.
    ad.registerImageViews(appInstallImages);

    const platform::NativeAppInstallAssets& assets = ad.assets();
    // A headline of 25 characters stays whole, while one of 26 becomes its first 25 plus "...", 28
    // in all. Price, store and call to action are set uncut.
    AppInstallHeadLineText->text = shortened(assets.headline, HeadlineLimit);
    AppInstallBodyText->text = shortened(assets.body, BodyLimit);
    AppInstallPrice->text = assets.price;
    AppInstallStore->text = assets.store;
    AppInstallCallToAction->text = assets.callToAction;

    ad.registerView(NativeAssetView::Headline, AppInstallHeadLineText->sceneObject());
    ad.registerView(NativeAssetView::Body, AppInstallBodyText->sceneObject());
    ad.registerView(NativeAssetView::Price, AppInstallPrice->sceneObject());
    ad.registerView(NativeAssetView::Store, AppInstallStore->sceneObject());
    ad.registerView(NativeAssetView::CallToAction, AppInstallCallToAction->sceneObject());
    log().info("Registered appinstall");
    AppInstallParentObject->setActive(true);
}

// Unlike the app-install panel, this one takes its texts from `shown` and uses `ad` only to
// register views, so the caller must have gathered the texts beforehand.
void NativeAdPanel::showContent(platform::NativeContentAd& ad, const ContentShown& shown) {
    logTime("Before");
    const std::vector<platform::TexturePtr> images = shown.images;
    logTime("After");
    log().info(std::to_string(images.size()));
    ContentAdAdchoicesLogo->texture = shown.adChoicesLogo;
    ContentAdCalltoActionText->text = shown.callToAction;
    ContentAdBodyText->text = shortened(shown.body, BodyLimit);
    ContentAdHeadingText->text = shortened(shown.headline, HeadlineLimit);
    // The tightest limit: an advertiser of 16 characters is shown as 15 plus "...".
    ContentAdAdvertiserText->text = shortened(shown.advertiser, AdvertiserLimit);
    // Only log lines: the pictures arrived with the ad.
    log().info("downloading content ad");
    log().info("downloaded main image");
    fillPictures(log(), "ContentAd Image [", contentAdImages, images);

    log().info("registering content ad");
    ad.registerImageViews(contentAdImages);
    ad.registerView(NativeAssetView::CallToAction, ContentAdCalltoActionText->sceneObject());
    ad.registerView(NativeAssetView::Headline, ContentAdHeadingText->sceneObject());
    ad.registerView(NativeAssetView::Body, ContentAdBodyText->sceneObject());
    ad.registerView(NativeAssetView::AdChoicesLogo, ContentAdAdchoicesLogo->sceneObject());
    ad.registerView(NativeAssetView::Advertiser, ContentAdAdvertiserText->sceneObject());
    log().info("Registered content ad");
    ContentParentObject->setActive(true);
}

}  // namespace ads
