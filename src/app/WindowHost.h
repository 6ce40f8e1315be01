#pragma once

#include <functional>
#include <memory>

namespace platform {
class Engine;
}

namespace game {
struct PlayerSettings;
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

// The window of a run. Held from before the engine is made, so its GL context outlives the
// renderer's GL objects; opened once the saved progress is read (it says whether the window
// multisamples), then joined to the engine.
class WindowHost {
public:
    virtual ~WindowHost() = default;
    // Throws StartError when no window can be made.
    virtual void open(const Options& options, const game::PlayerSettings& choices) = 0;
    virtual std::unique_ptr<WindowedFrames> start(platform::Engine& engine, const Options& options,
                                                  const game::PlayerSettings& choices) = 0;
};

// The window host of a run that is not headless, or a StartError. Only the program that draws
// links a window system: a headless run loads none of its libraries.
using WindowOpener = std::function<std::unique_ptr<WindowHost>(const Options& options)>;

}  // namespace app
