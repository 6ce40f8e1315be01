/*
 * Gives tests a way to reach the ads the game has made: creation hooks note each new one weakly,
 * and the accessors turn that note into a reference or throw.
 */
#include "platform/services/simulated_sdks/ScriptedMobileAds.h"

#include <stdexcept>

#include "platform/services/simulated_sdks/BannerView.h"
#include "platform/services/simulated_sdks/InterstitialAd.h"

namespace platform {
namespace {

template <class T>
T& latest(const std::weak_ptr<T>& ad, const char* kind) {
    // The lock ends with the return, so the reference is good only while someone else still owns
    // the ad.
    if (auto alive = ad.lock()) return *alive;
    throw std::logic_error(std::string("the game has made no ") + kind + " that still exists");
}

}  // namespace

BannerView& ScriptedMobileAds::banner() const { return latest(banner_, "banner"); }

InterstitialAd& ScriptedMobileAds::interstitial() const { return latest(interstitial_, "interstitial"); }

NativeAdLoader& ScriptedMobileAds::nativeLoader() const { return latest(loader_, "native ad loader"); }

// The format is what makes these downcasts valid; other formats are not tracked.
void ScriptedMobileAds::adCreated(const std::shared_ptr<Ad>& ad) {
    if (ad->format() == AdFormat::Banner) banner_ = std::static_pointer_cast<BannerView>(ad);
    if (ad->format() == AdFormat::Interstitial) interstitial_ = std::static_pointer_cast<InterstitialAd>(ad);
}

}  // namespace platform
