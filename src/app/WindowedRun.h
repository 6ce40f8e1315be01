#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "app/CommandLine.h"
#include "app/FramePacing.h"
#include "game/flow/PlayerSettings.h"
#include "app/WindowHost.h"
#include "platform/frontend/window/Window.h"

namespace platform {
class Engine;
class EventPump;
class Renderer;
}  // namespace platform

namespace app {

// What a run with a window adds to the engine: the renderer, sound through the sound card,
// and the window's events as input. The window must outlive the engine, whose renderer
// holds GL objects of the window's context.
class WindowedRun final : public WindowedFrames {
public:
    static platform::WindowOptions windowOptions(const Options& options, const game::PlayerSettings& choices);

    WindowedRun(platform::Engine& engine, platform::Window& window, const Options& options,
                const game::PlayerSettings& choices);
    ~WindowedRun() override;

    // Frames a second at most (0: no cap). Kept with vsync too: some drivers claim vsync and
    // do not wait. See FramePacing for when it drops to the idle cap.
    int frameCap() const override;
    // Before each frame: the window's events; while the window cannot be seen, it waits for
    // one first (up to FramePacing::HiddenFrameSeconds), and the renderer draws nothing.
    void beginFrame() override;
    // After the last frame: the --screenshot, and the frame rate in the log. False when the
    // screenshot could not be saved.
    bool finish(long long frames) override;

private:
    platform::Engine& engine_;
    std::string screenshot_;
    FramePacing pacing_;
    platform::Window& window_;
    platform::Renderer* renderer_ = nullptr;
    std::unique_ptr<platform::EventPump> events_;
    std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
    std::chrono::steady_clock::time_point lastEvent_ = started_;
};

// The desktop window of a run, opened when the run asks (WindowHost::open).
std::unique_ptr<WindowHost> openDesktopWindow(const Options& options);

}  // namespace app
