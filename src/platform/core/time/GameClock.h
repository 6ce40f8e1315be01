#pragma once

#include <cstdint>

namespace platform {

// The game clock. Game time advances at the start of every frame by the frame's real time
// (capped) times the time scale, so the first frame already runs at one frame time.
class GameClock {
public:
    static constexpr double fixedDeltaTime = 0.02;
    // A long stall (a debugger, a slow load) must not turn into a burst of physics steps.
    static constexpr double maximumDeltaTime = 1.0 / 3.0;
    // Due times compare with this slack so that 180 frames of 1/60 s reach 3 s.
    static constexpr double epsilon = 1e-7;

    double time() const { return time_; }
    float deltaTime() const { return static_cast<float>(deltaTime_); }
    float unscaledDeltaTime() const { return static_cast<float>(unscaledDeltaTime_); }
    float timeScale() const { return timeScale_; }
    // Negative or not-a-number scales are taken as 0.
    void setTimeScale(float scale);
    double realtimeSinceStartup() const { return realtime_; }
    std::int64_t frameCount() const { return frameCount_; }
    double fixedTime() const { return fixedTime_; }

    void beginFrame(double realDeltaSeconds);
    // True while another fixed step fits into the game time that has passed; advances fixedTime.
    bool takeFixedStep();

private:
    double time_ = 0;
    double deltaTime_ = 0;
    double unscaledDeltaTime_ = 0;
    double fixedTime_ = 0;
    double realtime_ = 0;
    float timeScale_ = 1;
    std::int64_t frameCount_ = 0;
};

}  // namespace platform
