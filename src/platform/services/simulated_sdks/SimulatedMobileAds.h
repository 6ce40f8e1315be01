#pragma once

#include <memory>

#include "platform/services/simulated_sdks/MobileAds.h"

namespace platform {

class AdSimulator;

// The mobile ads SDK on the desktop. A load ends after the configured delay: loaded with the
// fill rate, else "No fill"; a format the settings refuse fails at once. A shown interstitial
// stays on the AdScreen until closed; a rewarded video runs its countdown and pays
// SimulatedReward when it reaches the end. Native loads deliver made-up ads of a kind asked for.
class SimulatedMobileAds : public MobileAds {
public:
    static const Reward SimulatedReward;

    SimulatedMobileAds(AdEventQueue& events, AdSimulator& simulator) : MobileAds(events), simulator_(simulator) {}

private:
    void adCreated(const std::shared_ptr<Ad>& ad) override;
    void loadRequested(Ad& ad) override;
    void showRequested(Ad& ad) override;
    void nativeLoadRequested(NativeAdLoader& loader) override;

    void putOnScreen(Ad& ad);
    void takenOffScreen(Ad& ad, bool finished);
    void deliverNative(NativeAdLoader& loader);

    AdSimulator& simulator_;
    int served_ = 0;
};

}  // namespace platform
