#pragma once

#include <string>

namespace platform {

// A run that draws can save its picture; a headless run has no such system.
class ScreenCapture {
public:
    virtual ~ScreenCapture() = default;
    // Saved at the end of this frame's drawing; a failure is an error line.
    virtual void requestScreenshot(std::string path) = 0;
};

}  // namespace platform
