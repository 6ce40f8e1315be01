#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/EngineSystem.h"

namespace platform {

class Engine;

class TextCache;
class RenderTarget;

// Draws each frame into the window, after everything else of the frame: the 3D world through
// the active camera, the UI canvases, then the simulated ads; then shows it. Made by the
// windowed run once its window has a GL context.
class Renderer : public EngineSystem {
public:
    // Throws RenderError when a shader or buffer cannot be made.
    Renderer(Engine& engine, RenderTarget& target);
    ~Renderer() override;

    // Draws, takes the screenshots asked for, shows the frame; while the target is not
    // visible, only when a screenshot is asked for.
    void endFrame() override;
    // Draws the current state into the hidden frame without showing it.
    void render();
    // Saved at the end of this frame's drawing; a failure is an error line.
    void requestScreenshot(std::string path);
    // Of what render() drew last. Throws RenderError naming the file.
    void saveScreenshot(const std::string& path);

    TextCache& text();

private:
    struct Parts;

    Engine& engine_;
    RenderTarget& target_;
    std::unique_ptr<Parts> parts_;
    std::vector<std::string> screenshots_;
};

}  // namespace platform
