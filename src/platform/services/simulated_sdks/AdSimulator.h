#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <random>

#include "platform/services/simulated_sdks/AdScreen.h"
#include "platform/services/simulated_sdks/AdSimulatorConfig.h"

namespace platform {

class Device;
class Log;

// What the simulated ad networks share: the configuration, the fill draws, the screen, and
// actions due after some real time (ads load and play while the game is paused).
class AdSimulator {
public:
    // `now`: real time at the start of the current frame.
    AdSimulator(AdSimulatorConfig config, const Device& device, Log& log, double now);

    const AdSimulatorConfig& config() const { return config_; }
    Log& log() const { return log_; }
    AdScreen& screen() { return screen_; }
    // Real time at the start of this frame.
    double now() const { return now_; }

    // Runs `action` in the first advance at least `seconds` after now(), never in this one.
    void after(double seconds, std::function<void()> action);
    // True with the configured fill rate; the draws follow the seed.
    bool fills();
    // One of `count` choices, 0 .. count - 1, from the same draws.
    int pick(int count);
    // Due actions in due order, then the screen's countdown.
    void advance(double now);

private:
    AdSimulatorConfig config_;
    Log& log_;
    AdScreen screen_;
    std::mt19937 random_;
    double now_;
    std::multimap<double, std::function<void()>> due_;
};

}  // namespace platform
