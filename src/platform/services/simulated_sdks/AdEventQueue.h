#pragma once

#include <functional>
#include <vector>

namespace platform {

class Log;

// The ad SDKs call back later, never from inside the call that caused the event: back ends
// post here and the Ads system delivers in its beginFrame, on the main thread.
class AdEventQueue {
public:
    explicit AdEventQueue(Log& log) : log_(log) {}

    void post(std::function<void()> event);
    // Runs what was posted before this call, in order; events posted meanwhile wait for the
    // next delivery. A listener that throws is logged and the rest still run.
    void deliver();

private:
    Log& log_;
    std::vector<std::function<void()>> pending_;
};

}  // namespace platform
