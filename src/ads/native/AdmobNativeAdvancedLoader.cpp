/*
 * Shows native ads that TavrenSdk has loaded and unpacked. The two share the ready flags: the
 * singleton raises one, and onFrame lowers it when it takes the ad. ShowStatus then blocks further
 * fills, and onDisable asks for the next ad.
 */
#include "ads/native/AdmobNativeAdvancedLoader.h"

#include <string>
#include <utility>

#include "ads/mediation/TavrenSdk.h"
#include "ads/native/NativeAdPanelFields.h"
#include "platform/services/simulated_sdks/NativeAppInstallAd.h"
#include "platform/services/simulated_sdks/NativeContentAd.h"
#include "platform/core/engine/Errors.h"
#include "platform/core/engine/Log.h"
#include "platform/core/engine/SceneObject.h"
#include "platform/core/scene/FieldCodec.h"

namespace ads {
namespace {

// Turns a raised flag without an ad into an exception naming the empty field. By then the flag is
// lowered and ShowStatus is set, so the error comes once and this panel stays unfilled.
template <class Ad>
Ad& arrived(const std::shared_ptr<Ad>& ad, const char* field) {
    if (!ad)
        throw platform::MissingReference(std::string("TavrenSdk flagged a native ad ready without one in ") + field);
    return *ad;
}

}  // namespace

void AdmobNativeAdvancedLoader::onFirstFrame() { hidePanels(); }

void AdmobNativeAdvancedLoader::onFrame() {
    TavrenSdk* sdk = TavrenSdk::Instance();
    if (!sdk) {
        // Said once: without the singleton no flag is ever raised, and the panel stays hidden.
        if (!std::exchange(reportedNoSdk, true))
            log().error("AdmobNativeAdvancedLoader on \"" + sceneObject().path() +
                        "\": no TavrenSdk in this run, so no native ad will come");
        return;
    }
    // With both flags up in one frame, the app-install ad is taken and ShowStatus becomes true;
    // the content test below then fails, and NativeContentAdReady stays raised for another panel.
    if (sdk->NativeAppInstallAdReady && !ShowStatus) {
        sdk->NativeAppInstallAdReady = false;
        ShowStatus = true;
        // A shared pointer of its own keeps the displayed ad alive when the singleton puts the
        // next one in nativeappinstalltemp.
        appInstallAd = sdk->nativeappinstalltemp;
        const AppInstallThings& stored = sdk->appInstallAdStorage;
        showAppInstall(arrived(appInstallAd, "nativeappinstalltemp"),
                       {stored.AppInstallIcon, stored.AdchoicesIcon, stored.AllTextures});
    }
    if (sdk->NativeContentAdReady && !ShowStatus) {
        sdk->NativeContentAdReady = false;
        ShowStatus = true;
        contentAd = sdk->nativecontentadtemp;
        const ContentAdThings& stored = sdk->contentAdStorage;
        showContent(arrived(contentAd, "nativecontentadtemp"),
                    {stored.AdChoicesLogo, stored.ImageTextures, stored.HeadlineText, stored.BodyText,
                     stored.AdvertiserText, stored.CallToActionText});
    }
}

// Also when the scene goes: the next ad is then on its way for the next panel.
void AdmobNativeAdvancedLoader::onDisable() {
    // Asked for whether or not this panel was filled; without a singleton nothing is requested.
    if (TavrenSdk* sdk = TavrenSdk::Instance()) sdk->RequestNativeAdvancedDelayed();
}

void AdmobNativeAdvancedLoader::describe(platform::TypeBuilder<AdmobNativeAdvancedLoader>& type) {
    describePanel(type);
    type.field("ShowStatus", &AdmobNativeAdvancedLoader::ShowStatus);
}

}  // namespace ads
