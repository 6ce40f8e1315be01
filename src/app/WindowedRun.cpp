/*
 * Connects a desktop window to the engine for one run. DesktopWindow opens the window, and its
 * start() builds a WindowedRun, which adds the renderer and sound. Before each frame beginFrame()
 * takes the window's events and notes when they came; frameCap() measures the quiet time from that
 * moment. open() must succeed before start(), which dereferences the window.
 */
#include "app/WindowedRun.h"

#include <cstdio>

#include "app/App.h"

#include "platform/services/audio/Audio.h"
#include "platform/services/audio/SdlMixerAudio.h"
#include "platform/core/engine/Engine.h"
#include "platform/services/device/Device.h"
#include "platform/services/input/Input.h"
#include "platform/frontend/render/RenderError.h"
#include "platform/frontend/render/Renderer.h"
#include "platform/core/settings/Settings.h"
#include "platform/frontend/window/EventPump.h"
#include "platform/frontend/window/Window.h"

namespace app {
namespace {

// Where the software renderer still keeps the frame cap at 1280 x 720.
constexpr int Multisamples = 4;

std::string describeWindow(const platform::Window& window, const game::PlayerSettings& choices) {
    // Reports what the window really got, not what was asked for; missing multisampling is
    // mentioned only when the player wanted it.
    std::string text = "Window: " + window.rendererName() + (window.vsync() ? ", vsync" : ", no vsync");
    if (window.multisamples() > 0) text += ", " + std::to_string(window.multisamples()) + "x multisampling";
    else if (choices.multisampling) text += ", no multisampling (the driver gives none)";
    return text + (choices.shadows ? ", shadows" : ", no shadows");
}

}  // namespace

platform::WindowOptions WindowedRun::windowOptions(const Options& options, const game::PlayerSettings& choices) {
    platform::WindowOptions window;
    window.width = options.width;
    window.height = options.height;
    window.fullscreen = options.fullscreen;
    // A maxFps of 0 turns vsync off as well, otherwise the display would still limit an uncapped
    // run.
    window.vsync = options.maxFps > 0;
    window.multisamples = choices.multisampling ? Multisamples : 0;
    return window;
}

WindowedRun::WindowedRun(platform::Engine& engine, platform::Window& window, const Options& options,
                         const game::PlayerSettings& choices)
    : engine_(engine),
      screenshot_(options.screenshot),
      pacing_(FramePacing::fromSettings(options.maxFps, engine.settings())),
      window_(window) {
    engine.log().info(describeWindow(window_, choices));
    auto renderer = std::make_unique<platform::Renderer>(engine, window_);
    // The raw pointer is taken before the move; the engine owns the renderer from addSystem on,
    // and this class only borrows it.
    renderer_ = renderer.get();
    renderer_->setShadowsEnabled(choices.shadows);
    engine.addSystem(std::move(renderer));
    events_ = std::make_unique<platform::EventPump>(engine, window_);
    // Without a sound backend the run goes on, and Audio keeps the one it has.
    if (auto sound = platform::SdlMixerAudio::open(engine.log())) engine.system<platform::Audio>().useBackend(std::move(sound));
}

// Defined here because the header only forward-declares EventPump, and unique_ptr needs the
// complete type to delete it.
WindowedRun::~WindowedRun() = default;

int WindowedRun::frameCap() const {
    // lastEvent_ begins as the start time, so a run without any event goes idle idleAfterSeconds
    // after its start.
    const double quiet = std::chrono::duration<double>(std::chrono::steady_clock::now() - lastEvent_).count();
    return pacing_.cap(quiet, engine_.system<platform::Input>().anythingHeld());
}

void WindowedRun::beginFrame() {
    const bool visible = window_.visible();
    // Comes before the wait, so sound is already held while this thread blocks.
    engine_.system<platform::Audio>().hold(platform::SoundHold::Minimised, !visible);
    if (!visible) window_.waitForEvent(FramePacing::HiddenFrameSeconds);
    // Returning here leaves lastEvent_ alone, which lets the quiet time grow towards the idle cap.
    if (!events_->poll()) return;
    lastEvent_ = std::chrono::steady_clock::now();
    renderer_->redraw();
}

bool WindowedRun::finish(long long frames) {
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count();
    char rate[96];
    // 600 frames in 10 s print as 60.0; a run of zero length prints 0.0 instead of dividing by
    // zero.
    std::snprintf(rate, sizeof rate, "Window: %lld frames in %.2f s (%.1f frames a second)", frames, seconds,
                  seconds > 0 ? static_cast<double>(frames) / seconds : 0.0);
    engine_.log().info(rate);
    if (screenshot_.empty()) return true;
    try {
        renderer_->render();
        renderer_->saveScreenshot(screenshot_);
        engine_.log().info("Screenshot saved: " + screenshot_);
        return true;
    } catch (const platform::RenderError& error) {
        engine_.log().error(error.what());
        return false;
    }
}

namespace {

// Owns the window and lends it to the WindowedRun by reference, so this host must outlive the run
// it starts.
class DesktopWindow final : public WindowHost {
public:
    void open(const Options& options, const game::PlayerSettings& choices) override {
        try {
            window_ = std::make_unique<platform::Window>(WindowedRun::windowOptions(options, choices));
        } catch (const platform::WindowError& error) {
            // Callers see one kind of start failure, which carries the exit status with it.
            throw StartError(std::string(error.what()) + " (use --headless to run without a window)", NoWindowExitCode);
        }
    }

    std::unique_ptr<WindowedFrames> start(platform::Engine& engine, const Options& options,
                                          const game::PlayerSettings& choices) override {
        engine.device().setUrlOpener(platform::desktopUrlOpener(engine.log()));
        return std::make_unique<WindowedRun>(engine, *window_, options, choices);
    }

private:
    std::unique_ptr<platform::Window> window_;
};

}  // namespace

// Makes only the host; no window exists until open() is called with the player's choices.
std::unique_ptr<WindowHost> openDesktopWindow(const Options&) { return std::make_unique<DesktopWindow>(); }

}  // namespace app
