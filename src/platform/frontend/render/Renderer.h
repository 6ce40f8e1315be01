#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/frontend/render/ScreenCapture.h"
#include "platform/frontend/visual/RenderBackend.h"

namespace platform {

class Engine;

class TextCache;
class RenderTarget;
struct RenderStatistics;

// The GL back end. Draws each frame into the window, after everything else of the frame: the
// 3D world through the active camera (from the engine's RenderWorld), then the screen layers'
// draw list (the UI canvases, the simulated ads); then shows it. Made by the windowed run once
// its window has a GL context.
class Renderer : public RenderBackend, public ScreenCapture {
public:
    // Throws RenderError when a shader or buffer cannot be made; std::logic_error when the
    // engine has no RenderWorld (platform::install adds one).
    Renderer(Engine& engine, RenderTarget& target);
    ~Renderer() override;

    // Draws, takes the screenshots asked for, shows the frame; only when the picture differs
    // from the one shown (or a screenshot is asked for), never while the target is not visible
    // unless for a screenshot.
    void endFrame() override;
    // The next frame is drawn even if its picture is the one shown: the window was uncovered,
    // resized, or anything else happened that the picture alone does not tell.
    void redraw() { redraw_ = true; }
    // Draws the current state into the hidden frame without showing it.
    void render();
    void requestScreenshot(std::string path) override;
    // Of what render() drew last. Throws RenderError naming the file.
    void saveScreenshot(const std::string& path);

    TextCache& text();
    // Of the last frame render() drew.
    const RenderStatistics& statistics() const;
    void setShadowsEnabled(bool enabled) override;
    bool shadowsEnabled() const override;

private:
    struct Parts;

    Engine& engine_;
    RenderTarget& target_;
    std::unique_ptr<Parts> parts_;
    std::vector<std::string> screenshots_;
    // A drawn frame costs the software rasteriser tens of milliseconds: one a second was most of
    // an idle menu's CPU.
    static constexpr double MaxSecondsUnshown = 5;
    bool showsTheSame();
    bool shown_ = false;
    bool redraw_ = false;
    std::uint64_t shownDigest_ = 0;
    double shownAt_ = 0;
};

}  // namespace platform
