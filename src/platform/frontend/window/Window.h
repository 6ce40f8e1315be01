#pragma once

#include <stdexcept>
#include <string>

#include <glm/glm.hpp>

#include "platform/frontend/render/RenderTarget.h"

struct SDL_Window;

namespace platform {

// No window or no OpenGL 3.3 context could be made; the message says which and why.
class WindowError : public std::runtime_error {
public:
    explicit WindowError(const std::string& what) : std::runtime_error(what) {}
};

struct WindowOptions {
    std::string title = "Construction Site";
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    // Wait for the display between frames; when the display cannot, the caller caps frames.
    bool vsync = true;
    // Samples a pixel for smooth edges; 0 or 1: none. Without a driver that gives them, the
    // window opens without.
    int multisamples = 4;
};

// The game's window with its OpenGL 3.3 core context, current on this thread. Resizable.
class Window final : public RenderTarget {
public:
    // Throws WindowError.
    explicit Window(const WindowOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // In pixels, which may differ from the size asked for (fullscreen, the window manager).
    glm::ivec2 drawableSize() const override;
    // Whether showing a frame waits for the display.
    bool vsync() const { return vsync_; }
    // The samples a pixel the driver gave; 0 without multisampling.
    int multisamples() const { return multisamples_; }
    void swap() override;
    // Neither minimised nor hidden.
    bool visible() const override;
    // Returns when an event is waiting or after `seconds`.
    void waitForEvent(double seconds);
    // Keeps the screen saver away while the game asks for it.
    void keepScreenOn(bool on);
    // Who the GL driver is, for the log.
    std::string rendererName() const;

private:
    // False with the window closed again when the driver refuses it; `why` says why.
    bool open(const WindowOptions& options, int samples, std::string& why);

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool vsync_ = false;
    int multisamples_ = 0;
};

}  // namespace platform
