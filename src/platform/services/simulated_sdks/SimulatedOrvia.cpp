/*
 * Plays video ads from one record per placement name. No timer runs for loading: isReady compares
 * the clock with the load start each time it is asked. A show must pass isReady, marks the
 * placement as showing and opens the screen from a simulator callback; closing replaces the
 * record, which begins the next load. Results go back through the event queue.
 */
#include "platform/services/simulated_sdks/SimulatedOrvia.h"

#include "platform/services/simulated_sdks/AdEventQueue.h"
#include "platform/services/simulated_sdks/AdSimulator.h"

namespace platform {
namespace {

// Lets a load count as done when rounding leaves the clock a hair short of the delay.
constexpr double Slack = 1e-7;

}  // namespace

bool SimulatedOrvia::isSupported() const { return simulator_.config().supports("orvia"); }

void SimulatedOrvia::initialize(const std::string&) {
    if (isSupported() && !initializedAt_) initializedAt_ = simulator_.now();
}

bool SimulatedOrvia::isReady(std::string_view name) {
    if (!initializedAt_ || !simulator_.config().supports("orvia:" + std::string(name))) return false;
    Placement& video = placement(name);
    if (video.showing || simulator_.now() + Slack < video.loadStart + simulator_.config().loadDelaySeconds)
        return false;
    // Drawn once per video and kept, so asking again gives the same answer.
    if (!video.filled) video.filled = simulator_.fills();
    return *video.filled;
}

void SimulatedOrvia::show(std::string_view name, ShowOptions options) {
    if (!isReady(name)) return report(options, ShowResult::Failed);
    placement(name).showing = true;
    simulator_.after(0, [this, name = std::string(name), options = std::move(options)] { putOnScreen(name, options); });
}

SimulatedOrvia::Placement& SimulatedOrvia::placement(std::string_view name) {
    auto found = placements_.find(name);
    // Callers must have checked initializedAt_. A placement first asked about late still counts as
    // loading since then: with a 2 s delay, a first question after 5 s finds the wait already
    // over.
    if (found == placements_.end())
        found = placements_.emplace(std::string(name), Placement{*initializedAt_, {}, false}).first;
    return found->second;
}

void SimulatedOrvia::putOnScreen(const std::string& name, ShowOptions options) {
    AdScreen::FullScreenAd view{AdScreen::FullScreenKind::Video, name,
                                static_cast<double>(simulator_.config().rewardedSeconds), 0};
    const bool opened =
        simulator_.screen().open(std::move(view), simulator_.now(), [this, name, options](bool finished) {
            placements_[name] = Placement{simulator_.now(), {}, false};
            report(options, finished ? ShowResult::Finished : ShowResult::Skipped);
        });
    if (opened) return;
    // The record keeps its load start and fill, so the same video can be shown later.
    placements_[name].showing = false;
    report(options, ShowResult::Failed);
}

void SimulatedOrvia::report(const ShowOptions& options, ShowResult result) {
    if (options.resultCallback) events_.post([callback = options.resultCallback, result] { callback(result); });
}

}  // namespace platform
