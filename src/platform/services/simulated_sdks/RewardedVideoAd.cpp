/*
 * Stores the new ad unit, then hands over to the base class's load.
 */
#include "platform/services/simulated_sdks/RewardedVideoAd.h"

namespace platform {

void RewardedVideoAd::load(const AdRequest& request, std::string adUnit) {
    setAdUnit(std::move(adUnit));
    Ad::load(request);
}

}  // namespace platform
