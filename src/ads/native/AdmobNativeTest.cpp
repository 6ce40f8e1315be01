/*
 * Requests one content ad and one app-install ad on the first frame, then looks at the requester's
 * arrivals on every frame. A raised app-install flag is lowered and the objects in Cubes are
 * registered with the stored ad, so the SDK's callback and the scene work meet only through those
 * arrivals.
 */
#include "ads/native/AdmobNativeTest.h"

#include <algorithm>
#include <array>

#include "platform/services/simulated_sdks/NativeAppInstallAd.h"
#include "platform/core/engine/Engine.h"
#include "platform/core/engine/SceneObject.h"
#include "platform/core/scene/FieldCodec.h"
#include "platform/core/settings/Settings.h"

namespace ads {
namespace {

using platform::NativeAssetView;

// The views of Cubes 0 to 6, in order.
constexpr std::array CubeViews{NativeAssetView::Body,         NativeAssetView::Price, NativeAssetView::CallToAction,
                               NativeAssetView::Headline,     NativeAssetView::Icon,  NativeAssetView::Store,
                               NativeAssetView::AdChoicesLogo};

}  // namespace

// The handler runs for a failed load of either kind and lowers just the flag; an ad already stored
// stays in the arrivals.
AdmobNativeTest::AdmobNativeTest()
    : AdUnitID(platform::Engine::current().settings().getString("ads.googlePlay.nativeTestId")),
      requester([](NativeAdRequester::Arrivals& arrivals) { arrivals.appInstallAdLoaded = false; }) {}

void AdmobNativeTest::Request() {
    requester.request(platform::NativeAdType::Content, AdUnitID);
    requester.request(platform::NativeAdType::AppInstall, AdUnitID);
}

void AdmobNativeTest::onFirstFrame() { Request(); }

// Content ads are stored and flagged, and nothing reads them.
void AdmobNativeTest::onFrame() {
    NativeAdRequester::Arrivals& arrived = requester.arrivals();
    if (!arrived.appInstallAdLoaded) return;
    // Lowered before registering, so one arrival is handled once even if a registration ends the
    // call early.
    arrived.appInstallAdLoaded = false;
    platform::NativeAppInstallAd& ad = *arrived.appInstallAd;
    const std::size_t count = std::min(Cubes.size(), CubeViews.size());
    for (std::size_t i = 0; i < count; ++i) {
        // An unset Cube ends the loop instead of being skipped: with Cubes[2] unset, only Body and
        // Price are registered.
        if (!Cubes[i]) break;
        ad.registerView(CubeViews[i], *Cubes[i]);
    }
}

void AdmobNativeTest::describe(platform::TypeBuilder<AdmobNativeTest>& type) {
    type.field("Cubes", &AdmobNativeTest::Cubes).method("Request", &AdmobNativeTest::Request);
}

}  // namespace ads
