/*
 * Registers the promotion and typewriter behaviours, each under a string equal to its class name;
 * renaming a class does not change that string.
 */
#include "ads/promo/PromoTypes.h"

#include "ads/promo/AutoType.h"
#include "ads/promo/CrossPromo.h"
#include "ads/promo/PromoIcon2.h"
#include "ads/promo/PromoReport.h"
#include "ads/promo/TavrenAutoType.h"

namespace ads {

void addPromoTypes(platform::TypeRegistry& types) {
    types.add<TavrenAutoType>("TavrenAutoType");
    types.add<AutoType>("AutoType");
    types.add<CrossPromo>("CrossPromo");
    types.add<PromoIcon2>("PromoIcon2");
    types.add<PromoReport>("PromoReport");
}

}  // namespace ads
