/*
 * Opens an SDL window with an OpenGL context, trying multisampling first and then going without.
 * The constructor either ends with both handles set or stops the SDL subsystems and throws, so the
 * other methods use the handles unchecked. Vsync and the sample count are stored as SDL and the
 * driver granted them, not as they were asked for.
 */
#include "platform/frontend/window/Window.h"

#include <SDL.h>
#include <epoxy/gl.h>

namespace platform {
namespace {

std::string sdlError() { return SDL_GetError(); }

// GL 3.3 core is the subset an OpenGL ES 3.0 port shares.
void askForCoreContext() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
}

}  // namespace

Window::Window(const WindowOptions& options) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER) != 0)
        throw WindowError("cannot start SDL video: " + sdlError());
    std::string why;
    // With 4 samples this tries 4, then 0 if that fails; with 0 or 1 it goes straight to 0. After
    // a double failure `why` holds the second reason.
    const bool opened = (options.multisamples > 1 && open(options, options.multisamples, why)) || open(options, 0, why);
    if (!opened) {
        // A destructor does not run for an object whose constructor throws, so the subsystems are
        // stopped here.
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER);
        throw WindowError(why);
    }
    // SDL returns 0 when it accepts the interval; if it refuses, vsync_ stays false and the
    // interval is set to 0.
    vsync_ = options.vsync && SDL_GL_SetSwapInterval(1) == 0;
    if (!vsync_) SDL_GL_SetSwapInterval(0);
}

bool Window::open(const WindowOptions& options, int samples, std::string& why) {
    // SDL reads these attributes while creating the window and context, so they must be set before
    // both.
    askForCoreContext();
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 1 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples > 1 ? samples : 0);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                               options.height, flags);
    if (!window_) {
        why = "cannot open a " + std::to_string(options.width) + " x " + std::to_string(options.height) +
              " OpenGL window: " + sdlError();
        return false;
    }
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        why = "cannot make an OpenGL 3.3 core context: " + sdlError();
        // Closed here so that a second attempt does not leak this window when it overwrites the
        // handle.
        SDL_DestroyWindow(window_);
        window_ = nullptr;
        return false;
    }
    GLint given = 0;
    glGetIntegerv(GL_SAMPLES, &given);
    multisamples_ = given > 1 ? given : 0;
    return true;
}

Window::~Window() {
    // The context goes before the window it was made for, and the subsystems last.
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER);
}

glm::ivec2 Window::drawableSize() const {
    glm::ivec2 size{0};
    SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
    // At least 1 x 1, so callers can divide by either side.
    return glm::max(size, glm::ivec2(1));
}

void Window::swap() { SDL_GL_SwapWindow(window_); }

bool Window::visible() const { return (SDL_GetWindowFlags(window_) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) == 0; }

// With a null event SDL leaves what arrived in the queue for the next poll. The wait is in whole
// milliseconds: 0.25 seconds gives 250, and anything under 0.001 gives 0.
void Window::waitForEvent(double seconds) { SDL_WaitEventTimeout(nullptr, static_cast<int>(seconds * 1000)); }

void Window::keepScreenOn(bool on) { on ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver(); }

std::string Window::rendererName() const {
    const auto* text = glGetString(GL_RENDERER);
    const auto* version = glGetString(GL_VERSION);
    return std::string(text ? reinterpret_cast<const char*>(text) : "unknown") + ", OpenGL " +
           (version ? reinterpret_cast<const char*>(version) : "unknown");
}

}  // namespace platform
