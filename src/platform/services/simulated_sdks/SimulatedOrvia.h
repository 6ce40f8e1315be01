#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/services/simulated_sdks/OrviaAds.h"

namespace platform {

class AdEventQueue;
class AdSimulator;

// The video-ad network on the desktop. Once initialised, every placement has a video ready
// after the load delay, with the fill rate (drawn when the placement is first asked about);
// each show runs a countdown on the AdScreen and then loads the next video. Closing early
// skips the video. "orvia" in ads.unsupported makes the network unsupported;
// "orvia:<placement>" keeps that placement from ever being ready.
class SimulatedOrvia : public OrviaAds {
public:
    SimulatedOrvia(AdEventQueue& events, AdSimulator& simulator) : events_(events), simulator_(simulator) {}

    bool isSupported() const override;
    bool isInitialized() const override { return initializedAt_.has_value(); }
    void initialize(const std::string& gameId) override;
    bool isReady(std::string_view placement) override;
    void show(std::string_view placement, ShowOptions options = {}) override;

private:
    // One video per placement: loading since `loadStart`, filled or not once drawn.
    struct Placement {
        double loadStart = 0;
        std::optional<bool> filled;
        bool showing = false;
    };

    Placement& placement(std::string_view name);
    void putOnScreen(const std::string& name, ShowOptions options);
    void report(const ShowOptions& options, ShowResult result);

    AdEventQueue& events_;
    AdSimulator& simulator_;
    std::optional<double> initializedAt_;
    std::map<std::string, Placement, std::less<>> placements_;
};

}  // namespace platform
