/*
 * Requests a native ad and shows it on 3D objects. onFirstFrame hides both parents and sends the
 * request; onFrame takes whatever the requester has flagged as arrived. Each show method first
 * fills the pictures and labels, then registers objects with the ad, and switches its parent on
 * last.
 */
#include "ads/native/AdmobNativeOld.h"

#include "ads/native/NativeText.h"
#include "platform/services/simulated_sdks/NativeAppInstallAd.h"
#include "platform/services/simulated_sdks/NativeContentAd.h"
#include "platform/core/engine/Log.h"
#include "platform/core/engine/SceneObject.h"
#include "platform/frontend/visual/Material.h"
#include "platform/core/scene/FieldCodec.h"

namespace ads {
namespace {

using platform::NativeAssetView;

// On this renderer alone: the panel's objects may share their material with others.
void paint(platform::MeshRenderer& renderer, const platform::TexturePtr& texture) {
    renderer.ownMaterial().texture = texture;
}

// Unset renderers are skipped, so the result can be shorter than the input and positions need not
// match: three entries with the second unset give two objects.
std::vector<platform::Handle<platform::SceneObject>> objectsOf(
    const std::vector<platform::Handle<platform::MeshRenderer>>& renderers) {
    std::vector<platform::Handle<platform::SceneObject>> objects;
    for (const auto& renderer : renderers)
        if (renderer) objects.emplace_back(renderer->sceneObject());
    return objects;
}

}  // namespace

// A failed load only lowers the app-install flag; neither parent object is switched on or off.
AdmobNativeOld::AdmobNativeOld()
    : requester([](NativeAdRequester::Arrivals& arrivals) { arrivals.appInstallAdLoaded = false; }) {}

// The kind and unit are read at each call, so a changed field counts from the next request on.
void AdmobNativeOld::Request() { requester.request(NativeType, AdUnitID); }

void AdmobNativeOld::onFirstFrame() {
    // Both parents are used without a test, so the scene data must set them even if only one kind
    // is requested.
    ContentParentObject->setActive(false);
    AppInstallParentObject->setActive(false);
    Request();
}

void AdmobNativeOld::onFrame() {
    NativeAdRequester::Arrivals& arrived = requester.arrivals();
    if (arrived.appInstallAdLoaded) {
        // Lowered before the fill, so an error while filling is not repeated every frame.
        arrived.appInstallAdLoaded = false;
        showAppInstall(*arrived.appInstallAd);
    }
    if (arrived.contentAdLoaded) {
        arrived.contentAdLoaded = false;
        showContent(*arrived.contentAd);
    }
}

// Apart from the main pictures, every renderer and label used here must be set, since none is
// tested.
void AdmobNativeOld::showAppInstall(platform::NativeAppInstallAd& ad) {
    const platform::NativeAppInstallAssets& assets = ad.assets();
    paint(*AppInstallIcon, assets.icon);
    paint(*AppInstallAdchoicesLogo, assets.adChoicesLogo);
    // Only the first picture is shown, on the first renderer. With three pictures and two
    // renderers, picture 0 goes on renderer 0 and renderer 1 keeps its material; if either list is
    // empty, nothing is painted.
    if (!assets.images.empty() && !AppInstallMainImage.empty())
        paint(*AppInstallMainImage.front(), assets.images.front());
    // The headline alone is shortened, at HeadlineCut (25); the store and call to action go in
    // whole.
    AppInstallHeadLineText->text = cutAt(assets.headline, HeadlineCut);
    AppInstallStore->text = assets.store;
    AppInstallCallToAction->text = assets.callToAction;

    // Registration ties each asset to the object that displays it, so a new label or picture needs
    // its own call here.
    ad.registerView(NativeAssetView::Icon, AppInstallIcon->sceneObject());
    ad.registerView(NativeAssetView::AdChoicesLogo, AppInstallAdchoicesLogo->sceneObject());
    // All set renderers are registered, including those that were not painted above.
    ad.registerImageViews(objectsOf(AppInstallMainImage));
    ad.registerView(NativeAssetView::Headline, AppInstallHeadLineText->sceneObject());
    ad.registerView(NativeAssetView::Store, AppInstallStore->sceneObject());
    ad.registerView(NativeAssetView::CallToAction, AppInstallCallToAction->sceneObject());
    AppInstallParentObject->setActive(true);
}

void AdmobNativeOld::showContent(platform::NativeContentAd& ad) {
    const platform::NativeContentAssets& assets = ad.assets();
    // Logs just the number of pictures; this panel paints the logo and the AdChoices logo but none
    // of the pictures counted here.
    log().info(std::to_string(assets.images.size()));
    paint(*ContentAdIcon, assets.logo);
    paint(*ContentAdAdchoicesLogo, assets.adChoicesLogo);
    ContentAdCalltoActionText->text = assets.callToAction;
    // The limits differ: the body and advertiser are cut at 25, the headline at 30.
    ContentAdBodyText->text = cutAt(assets.body, ContentBodyCut);
    ContentAdHeadingText->text = cutAt(assets.headline, ContentHeadlineCut);
    ContentAdAdvertiserText->text = cutAt(assets.advertiser, AdvertiserCut);

    ad.registerView(NativeAssetView::Logo, ContentAdIcon->sceneObject());
    ad.registerView(NativeAssetView::Headline, ContentAdHeadingText->sceneObject());
    // Switched on last, so the panel appears already filled. The app-install parent is not
    // switched off, so both panels can be visible together.
    ContentParentObject->setActive(true);
}

// The strings are the names by which scene data refers to the members, so renaming one cuts off
// data saved under the old name.
void AdmobNativeOld::describe(platform::TypeBuilder<AdmobNativeOld>& type) {
    type.field("AdUnitID", &AdmobNativeOld::AdUnitID)
        .field("NativeType", &AdmobNativeOld::NativeType)
        .field("AppInstallParentObject", &AdmobNativeOld::AppInstallParentObject)
        .field("AppInstallAdchoicesLogo", &AdmobNativeOld::AppInstallAdchoicesLogo)
        .field("AppInstallMainImage", &AdmobNativeOld::AppInstallMainImage)
        .field("AppInstallIcon", &AdmobNativeOld::AppInstallIcon)
        .field("AppInstallHeadLineText", &AdmobNativeOld::AppInstallHeadLineText)
        .field("AppInstallBodyText", &AdmobNativeOld::AppInstallBodyText)
        .field("AppInstallPrice", &AdmobNativeOld::AppInstallPrice)
        .field("AppInstallCallToAction", &AdmobNativeOld::AppInstallCallToAction)
        .field("AppInstallStore", &AdmobNativeOld::AppInstallStore)
        .field("ContentParentObject", &AdmobNativeOld::ContentParentObject)
        .field("ContentAdAdchoicesLogo", &AdmobNativeOld::ContentAdAdchoicesLogo)
        .field("ContentAdIcon", &AdmobNativeOld::ContentAdIcon)
        .field("ContentAdHeadingText", &AdmobNativeOld::ContentAdHeadingText)
        .field("ContentAdAdvertiserText", &AdmobNativeOld::ContentAdAdvertiserText)
        .field("ContentAdCalltoActionText", &AdmobNativeOld::ContentAdCalltoActionText)
        .field("ContentAdBodyText", &AdmobNativeOld::ContentAdBodyText)
        .method("Request", &AdmobNativeOld::Request);
}

}  // namespace ads
