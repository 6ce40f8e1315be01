#include "platform/services/simulated_sdks/AdSimulator.h"

#include <vector>

namespace platform {
namespace {

constexpr double Slack = 1e-7;

}  // namespace

AdSimulator::AdSimulator(AdSimulatorConfig config, const Device& device, Log& log, double now)
    : config_(std::move(config)),
      log_(log),
      screen_(device),
      random_(static_cast<std::uint32_t>(config_.seed)),
      now_(now) {}

void AdSimulator::after(double seconds, std::function<void()> action) {
    due_.emplace(now_ + seconds, std::move(action));
}

// The generator's output is fixed by the standard, unlike the library's distributions: the
// same seed gives the same fills everywhere.
bool AdSimulator::fills() {
    const double draw = static_cast<double>(random_() >> 8) / static_cast<double>(1u << 24);
    return draw < config_.fillRate;
}

int AdSimulator::pick(int count) { return static_cast<int>(random_() % static_cast<std::uint32_t>(count)); }

void AdSimulator::advance(double now) {
    now_ = now;
    // Actions scheduled while these run wait for the next advance.
    std::vector<std::function<void()>> ready;
    const auto end = due_.upper_bound(now + Slack);
    for (auto it = due_.begin(); it != end; ++it) ready.push_back(std::move(it->second));
    due_.erase(due_.begin(), end);
    for (auto& action : ready) action();
    screen_.advance(now);
}

}  // namespace platform
