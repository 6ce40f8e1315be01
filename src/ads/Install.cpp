/*
 * Registers the ad layer with an engine: the settings of the store and native ads first, then the
 * types of each folder.
 */
#include "ads/Install.h"

#include "ads/mediation/MediationTypes.h"
#include "ads/mediation/TavrenSdk.h"
#include "ads/native/NativeTypes.h"
#include "ads/promo/PromoTypes.h"
#include "platform/core/engine/Engine.h"

namespace ads {

void install(platform::Engine& engine) {
    declareStoreSettings(engine.settings());
    declareNativeSettings(engine.settings());
    addMediationTypes(engine.types());
    addPromoTypes(engine.types());
    addNativeTypes(engine.types());
}

}  // namespace ads
