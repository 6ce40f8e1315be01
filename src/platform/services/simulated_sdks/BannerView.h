#pragma once

#include "platform/services/simulated_sdks/Ad.h"

namespace platform {

// A banner strip at a fixed place on the screen. As on the phone, a banner that has loaded
// is on screen until hidden.
class BannerView : public Ad {
public:
    BannerView(MobileAds& sdk, std::string adUnit, AdSize size, AdPosition position);

    AdSize size() const { return size_; }
    AdPosition position() const { return position_; }
    bool visible() const { return isLoaded() && !hidden_; }

    void show();
    void hide();

private:
    AdSize size_;
    AdPosition position_;
    bool hidden_ = false;
};

}  // namespace platform
