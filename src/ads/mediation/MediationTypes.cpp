/*
 * Adds four types to the registry it is handed, each under a string that spells its class name, so
 * scene data can name them.
 */
#include "ads/mediation/MediationTypes.h"

#include "ads/mediation/Sample.h"
#include "ads/mediation/TavrenSdk.h"
#include "ads/mediation/TavrenServerAds.h"
#include "ads/mediation/TestPromo.h"

namespace ads {

void addMediationTypes(platform::TypeRegistry& types) {
    types.add<TavrenSdk>("TavrenSdk");
    types.add<TavrenServerAds>("TavrenServerAds");
    types.add<Sample>("Sample");
    types.add<TestPromo>("TestPromo");
}

}  // namespace ads
