#include "ads/native/NativeTypes.h"

#include "ads/native/AdMobNativeAdvance.h"
#include "ads/native/AdSceneLink.h"
#include "ads/native/AdmobNative.h"
#include "ads/native/AdmobNativeAdvancedLoader.h"
#include "ads/native/AdmobNativeOld.h"
#include "ads/native/AdmobNativeTest.h"
#include "platform/core/engine/TypeRegistry.h"

namespace ads {

void addNativeTypes(platform::TypeRegistry& types) {
    types.add<AdmobNativeAdvancedLoader>("AdmobNativeAdvancedLoader");
    types.add<AdmobNative>("AdmobNative");
    types.add<AdmobNativeOld>("AdmobNativeOld");
    types.add<AdmobNativeTest>("AdmobNativeTest");
    types.add<AdMobNativeAdvance>("AdMobNativeAdvance");
    types.add<AdSceneLink>("AdSceneLink");
}

}  // namespace ads
