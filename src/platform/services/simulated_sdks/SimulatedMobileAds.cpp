/*
 * Plays the ad back end on the desktop. A load becomes a delayed callback that reports either an
 * ad or a failure, depending on the settings and on whether the simulator fills the request. A
 * show goes through the simulated screen, which calls back when the ad is taken down, and that
 * leads to the reward and closed events. Callbacks hold ads and loaders weakly and do nothing once
 * their target is gone.
 */
#include "platform/services/simulated_sdks/SimulatedMobileAds.h"

#include "platform/services/simulated_sdks/AdSimulator.h"
#include "platform/services/simulated_sdks/BannerView.h"
#include "platform/services/simulated_sdks/CustomTemplateAd.h"
#include "platform/services/simulated_sdks/NativeAppInstallAd.h"
#include "platform/services/simulated_sdks/NativeContentAd.h"
#include "platform/services/simulated_sdks/NativeAdSamples.h"
#include "platform/services/simulated_sdks/RewardedVideoAd.h"
#include "platform/core/engine/EnumNames.h"
#include "platform/core/engine/Log.h"

namespace platform {
namespace {

constexpr const char* NoFill = "No fill";

std::string refused(std::string_view word) {
    return std::string(word) + " ads are not supported here (setting ads.unsupported)";
}

}  // namespace

const Reward SimulatedMobileAds::SimulatedReward{"coins", 10};

void SimulatedMobileAds::adCreated(const std::shared_ptr<Ad>& ad) {
    if (ad->format() == AdFormat::Banner) simulator_.screen().addBanner(std::static_pointer_cast<BannerView>(ad));
}

// Support is settled when the load is requested, the fill only when the delay is over. An
// unsupported format skips the delay and never asks for a fill.
void SimulatedMobileAds::loadRequested(Ad& ad) {
    const bool supported = simulator_.config().supports(enumName(ad.format()));
    // A weak pointer, so that a pending load does not keep alive an ad the game has dropped.
    std::weak_ptr<Ad> weak = ad.shared_from_this();
    simulator_.after(supported ? simulator_.config().loadDelaySeconds : 0, [this, weak, supported] {
        const auto alive = weak.lock();
        if (!alive) return;
        if (!supported)
            reportFailedToLoad(*alive, refused(enumName(alive->format())));
        else if (simulator_.fills())
            reportLoaded(*alive);
        else
            reportFailedToLoad(*alive, NoFill);
    });
}

// The ad goes up at the next frame, as the phone's ad activity would.
void SimulatedMobileAds::showRequested(Ad& ad) {
    std::weak_ptr<Ad> weak = ad.shared_from_this();
    simulator_.after(0, [this, weak] {
        if (const auto alive = weak.lock()) putOnScreen(*alive);
    });
}

// Opens the ad on the screen and reports its start only if the screen takes it. Interstitials pass
// a length of 0, rewarded videos the configured seconds.
void SimulatedMobileAds::putOnScreen(Ad& ad) {
    const bool rewarded = ad.format() == AdFormat::RewardedVideo;
    AdScreen::FullScreenAd view{
        rewarded ? AdScreen::FullScreenKind::RewardedVideo : AdScreen::FullScreenKind::Interstitial, ad.adUnit(),
        rewarded ? static_cast<double>(simulator_.config().rewardedSeconds) : 0.0, 0};
    std::weak_ptr<Ad> weak = ad.shared_from_this();
    const bool opened = simulator_.screen().open(std::move(view), simulator_.now(), [this, weak](bool finished) {
        if (const auto alive = weak.lock()) takenOffScreen(*alive, finished);
    });
    // With another ad up, the attempt ends in a log line and no opening event is reported.
    if (!opened) {
        simulator_.log().info("ad simulator: " + std::string(enumName(ad.format())) + " " + ad.adUnit() +
                              " not shown: another full-screen ad is up");
        return;
    }
    // Opening is reported before started, and events are delivered in the order reported.
    reportOpening(ad);
    if (rewarded) reportStarted(static_cast<RewardedVideoAd&>(ad));
}

// The reward must be reported before the close, as the game expects onRewarded first. A video
// closed early skips straight to the close.
void SimulatedMobileAds::takenOffScreen(Ad& ad, bool finished) {
    if (ad.format() == AdFormat::RewardedVideo && finished)
        reportRewarded(static_cast<RewardedVideoAd&>(ad), SimulatedReward);
    reportClosed(ad);
}

void SimulatedMobileAds::nativeLoadRequested(NativeAdLoader& loader) {
    const bool supported = simulator_.config().supports("native");
    std::weak_ptr<NativeAdLoader> weak = loader.shared_from_this();
    simulator_.after(supported ? simulator_.config().loadDelaySeconds : 0, [this, weak, supported] {
        const auto alive = weak.lock();
        if (!alive) return;
        if (!supported)
            reportFailedToLoad(*alive, refused("native"));
        else if (simulator_.fills())
            deliverNative(*alive);
        else
            reportFailedToLoad(*alive, NoFill);
    });
}

// Picks one of the kinds asked for, with each template id counting as a choice of its own.
void SimulatedMobileAds::deliverNative(NativeAdLoader& loader) {
    const NativeAdKinds& kinds = loader.kinds();
    const int choices = int(kinds.appInstall) + int(kinds.content) + static_cast<int>(kinds.customTemplateIds.size());
    if (choices == 0) {
        reportFailedToLoad(loader, "the loader asks for no kind of native ad");
        return;
    }
    // The choice is used as a position from 0 among app install, content and then the templates,
    // leaving out kinds not asked for.
    int choice = simulator_.pick(choices);
    // One counter serves all kinds and loaders, so the sample variants advance with every native
    // ad delivered, whatever its kind.
    const int number = ++served_;
    // `choice` drops by one for each kind passed over. With app install and templates a and b,
    // choice 2 fails here and becomes 1; content is not wanted, so its test leaves the value
    // alone, and index 1 gives b.
    if (kinds.appInstall && choice-- == 0) return reportLoaded(loader, sampleAppInstallAd(number));
    if (kinds.content && choice-- == 0) return reportLoaded(loader, sampleContentAd(number));
    reportLoaded(loader, sampleTemplateAd(kinds.customTemplateIds[static_cast<std::size_t>(choice)], number));
}

}  // namespace platform
