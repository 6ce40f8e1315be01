#pragma once

#include <set>
#include <string>
#include <vector>

#include "platform/services/simulated_sdks/OrviaAds.h"

namespace platform {

class AdEventQueue;

// The video-ad network for tests: supported, and initialised once asked; no placement is
// ready until the test says. Records every command; the test ends each show with a result.
class ScriptedOrvia : public OrviaAds {
public:
    explicit ScriptedOrvia(AdEventQueue& events) : events_(events) {}

    // "initialize <id>", "show <placement>", "show <placement> with result callback".
    const std::vector<std::string>& calls() const { return calls_; }

    void setSupported(bool supported) { supported_ = supported; }
    void setReady(const std::string& placement, bool ready);
    // Ends the oldest show still running: its result callback, if any, gets `result` on the
    // next frame. std::logic_error when no show is running.
    void finishShow(ShowResult result);

    bool isSupported() const override { return supported_; }
    bool isInitialized() const override { return initialized_; }
    void initialize(const std::string& gameId) override;
    bool isReady(std::string_view placement) override;
    void show(std::string_view placement, ShowOptions options = {}) override;

private:
    AdEventQueue& events_;
    std::vector<std::string> calls_;
    bool supported_ = true;
    bool initialized_ = false;
    std::set<std::string, std::less<>> ready_;
    std::vector<ShowOptions> running_;
};

}  // namespace platform
