/*
 * Fills a native-ad panel from an ad it requests itself. The requester keeps what arrived with one
 * flag per kind; onFrame lowers a raised flag and hands the ad and its assets to the inherited
 * show methods. A failed load goes to failed() instead.
 */
#include "ads/native/AdmobNative.h"

#include "ads/native/NativeAdPanelFields.h"
#include "platform/services/simulated_sdks/NativeAppInstallAd.h"
#include "platform/services/simulated_sdks/NativeContentAd.h"
#include "platform/core/engine/Log.h"
#include "platform/core/engine/SceneObject.h"
#include "platform/services/device/Device.h"
#include "platform/core/scene/FieldCodec.h"

namespace ads {

AdmobNative::AdmobNative() : requester([this](NativeAdRequester::Arrivals& arrivals) { failed(arrivals); }) {}

void AdmobNative::Request() { requester.request(NativeType, AdUnitID); }

void AdmobNative::onFirstFrame() {
    // Hidden before the request goes out, so no empty panel is seen while the ad is on its way.
    hidePanels();
    Request();
}

// Both flags are lowered as well, so an ad that arrived but was not yet shown is dropped rather
// than filled in if the object is switched on again.
void AdmobNative::failed(NativeAdRequester::Arrivals& arrivals) {
    sceneObject().setActive(false);
    if (device().isDevelopmentBuild()) log().info("Deactivating native Object");
    arrivals.appInstallAdLoaded = false;
    arrivals.contentAdLoaded = false;
}

// Both kinds are looked at, so a panel of each kind can fill in the same frame.
void AdmobNative::onFrame() {
    NativeAdRequester::Arrivals& arrived = requester.arrivals();
    if (arrived.appInstallAdLoaded) {
        // Lowered before the fill, so one arrival fills the panel once and not every frame.
        arrived.appInstallAdLoaded = false;
        const platform::NativeAppInstallAssets& assets = arrived.appInstallAd->assets();
        showAppInstall(*arrived.appInstallAd, {assets.icon, assets.adChoicesLogo, assets.images});
    }
    if (arrived.contentAdLoaded) {
        arrived.contentAdLoaded = false;
        const platform::NativeContentAssets& assets = arrived.contentAd->assets();
        // The values in braces are matched by position, so their order must stay as the parameter
        // expects.
        showContent(*arrived.contentAd, {assets.adChoicesLogo, assets.images, assets.headline, assets.body,
                                         assets.advertiser, assets.callToAction});
    }
}

void AdmobNative::describe(platform::TypeBuilder<AdmobNative>& type) {
    type.field("AdUnitID", &AdmobNative::AdUnitID).field("NativeType", &AdmobNative::NativeType);
    describePanel(type);
    type.method("Request", &AdmobNative::Request);
}

}  // namespace ads
