/*
 * Stands in for the video network under a test's control: shows queue up in order until the test
 * finishes them, and results go out through the event queue.
 */
#include "platform/services/simulated_sdks/ScriptedOrvia.h"

#include <stdexcept>

#include "platform/services/simulated_sdks/AdEventQueue.h"

namespace platform {

void ScriptedOrvia::setReady(const std::string& placement, bool ready) {
    if (ready)
        ready_.insert(placement);
    else
        ready_.erase(placement);
}

void ScriptedOrvia::finishShow(ShowResult result) {
    if (running_.empty()) throw std::logic_error("finishShow: the game is showing no video");
    // The callback is moved out first because erasing the entry destroys its options.
    auto callback = std::move(running_.front().resultCallback);
    running_.erase(running_.begin());
    // Posted, not called here, so the game is never re-entered from within finishShow.
    if (callback) events_.post([callback, result] { callback(result); });
}

void ScriptedOrvia::initialize(const std::string& gameId) {
    calls_.push_back("initialize " + gameId);
    initialized_ = true;
}

bool ScriptedOrvia::isReady(std::string_view placement) { return ready_.contains(placement); }

// Readiness is not checked: a show of a placement that is not ready is recorded and queued too.
void ScriptedOrvia::show(std::string_view placement, ShowOptions options) {
    calls_.push_back("show " + std::string(placement) + (options.resultCallback ? " with result callback" : ""));
    running_.push_back(std::move(options));
}

}  // namespace platform
