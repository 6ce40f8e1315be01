/*
 * Registers the native-ad behaviours under their type names and declares the settings that hold
 * their ad units.
 */
#include "ads/native/NativeTypes.h"

#include "ads/native/AdMobNativeAdvance.h"
#include "ads/native/AdSceneLink.h"
#include "ads/native/AdmobNative.h"
#include "ads/native/AdmobNativeAdvancedLoader.h"
#include "ads/native/AdmobNativeOld.h"
#include "ads/native/AdmobNativeTest.h"
#include "platform/core/engine/TypeRegistry.h"
#include "platform/core/settings/Settings.h"

namespace ads {

void addNativeTypes(platform::TypeRegistry& types) {
    types.add<AdmobNativeAdvancedLoader>("AdmobNativeAdvancedLoader");
    types.add<AdmobNative>("AdmobNative");
    types.add<AdmobNativeOld>("AdmobNativeOld");
    types.add<AdmobNativeTest>("AdmobNativeTest");
    types.add<AdMobNativeAdvance>("AdMobNativeAdvance");
    types.add<AdSceneLink>("AdSceneLink");
}

void declareNativeSettings(platform::Settings& settings) {
    // AdmobNativeTest reads ads.googlePlay.nativeTestId by this exact key in its constructor, so a
    // renamed key must change in both places and the declaration has to come before the first
    // instance.
    settings.declare({
        {"ads.googlePlay.nativeTestId", "ca-app-pub-0000000000000000/1000000006", {}},
        {"ads.googlePlay.customNativeId", "ca-app-pub-0000000000000000/1000000007", {}},
    });
}

}  // namespace ads
