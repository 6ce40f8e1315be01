/*
 * Adds up frame time, real and scaled, and grants fixed-size steps until they catch up with the
 * scaled time.
 */
#include "platform/core/time/GameClock.h"

#include <algorithm>
#include <cmath>

namespace platform {

void GameClock::setTimeScale(float scale) { timeScale_ = std::isnan(scale) ? 0.0f : std::max(0.0f, scale); }

void GameClock::beginFrame(double realDeltaSeconds) {
    const double real = std::max(0.0, realDeltaSeconds);
    realtime_ += real;
    unscaledDeltaTime_ = std::min(real, maximumDeltaTime);
    deltaTime_ = unscaledDeltaTime_ * timeScale_;
    time_ += deltaTime_;
    ++frameCount_;
}

bool GameClock::takeFixedStep() {
    // The tolerance still grants a step when rounding leaves time_ just short of its end.
    if (fixedTime_ + fixedDeltaTime > time_ + epsilon) return false;
    fixedTime_ += fixedDeltaTime;
    return true;
}

}  // namespace platform
