/*
 * Records each load and show request with the SDK, then passes it on.
 */
#include "platform/services/simulated_sdks/Ad.h"

#include "platform/services/simulated_sdks/MobileAds.h"
#include "platform/core/engine/EnumNames.h"

namespace platform {

Ad::Ad(MobileAds& sdk, AdFormat format, std::string adUnit) : sdk_(sdk), format_(format), adUnit_(std::move(adUnit)) {}

void Ad::load(const AdRequest&) {
    sdk_.record("load " + std::string(enumName(format_)) + " " + adUnit_);
    sdk_.loadRequested(*this);
}

void Ad::show() {
    sdk_.record("show " + std::string(enumName(format_)) + " " + adUnit_);
    if (!loaded_) return;
    // Cleared before the hand-over, so another show() without a new load is recorded but goes no
    // further.
    loaded_ = false;
    sdk_.showRequested(*this);
}

}  // namespace platform
