#pragma once

#include <functional>
#include <memory>

namespace platform {
class Engine;
}

namespace app {

struct Options;

// A windowed run's part of each frame.
class WindowedFrames {
public:
    virtual ~WindowedFrames() = default;
    // Frames a second at most (0: no cap).
    virtual int frameCap() const = 0;
    // Before each frame: the window's events.
    virtual void beginFrame() = 0;
    // After the last frame; false when what it had to save could not be saved.
    virtual bool finish(long long frames) = 0;
};

// An open window. It is opened before the engine is made, so its GL context outlives the
// renderer's GL objects, and joins the engine once that is set up.
class WindowHost {
public:
    virtual ~WindowHost() = default;
    virtual std::unique_ptr<WindowedFrames> start(platform::Engine& engine, const Options& options) = 0;
};

// Opens the window a run asks for, or throws StartError. Only the program that draws links a
// window system: a headless run loads none of its libraries.
using WindowOpener = std::function<std::unique_ptr<WindowHost>(const Options& options)>;

}  // namespace app
