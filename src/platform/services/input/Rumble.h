#pragma once

namespace platform {

// A pad's two motors, each 0 ... 1, run together for `seconds` of real time.
struct Rumble {
    float low = 0;   // the heavy motor: a thud
    float high = 0;  // the light motor: a buzz
    float seconds = 0;
};

// Where rumble requests go: the SDL back end's open pads in a windowed run. A run without one
// (headless, a test) takes requests and does nothing with them.
class RumbleOutput {
public:
    virtual void rumble(const Rumble& rumble) = 0;

protected:
    ~RumbleOutput() = default;
};

}  // namespace platform
