#include "platform/services/simulated_sdks/BannerView.h"

#include "platform/services/simulated_sdks/MobileAds.h"

namespace platform {

BannerView::BannerView(MobileAds& sdk, std::string adUnit, AdSize size, AdPosition position)
    : Ad(sdk, AdFormat::Banner, std::move(adUnit)), size_(size), position_(position) {}

// A banner stays loaded while it is shown and hidden, so it never goes through Ad::show.
void BannerView::show() {
    sdk().record("show banner " + adUnit());
    hidden_ = false;
}

void BannerView::hide() {
    sdk().record("hide banner " + adUnit());
    hidden_ = true;
}

}  // namespace platform
