/*
 * Drains the SDL queue and sends each event to the game's input or, while a full-screen ad is up,
 * tests it against that ad's close control. It also passes window size changes to the device, and
 * the device's sleep setting to the window.
 */
#include "platform/window/EventPump.h"

#include <SDL.h>

#include "platform/ads/AdScreen.h"
#include "platform/ads/Ads.h"
#include "platform/core/Engine.h"
#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "platform/input/SdlInput.h"
#include "platform/render/AdOverlayRenderer.h"
#include "platform/window/Window.h"

namespace platform {
namespace {

// SDL gives finger positions as fractions of the window, so they are multiplied by the screen size
// before the comparison.
bool pressesClose(const SDL_Event& event, glm::vec2 screen) {
    glm::vec2 at;
    if (event.type == SDL_MOUSEBUTTONDOWN && event.button.button == SDL_BUTTON_LEFT)
        at = {static_cast<float>(event.button.x), static_cast<float>(event.button.y)};
    else if (event.type == SDL_FINGERDOWN)
        at = glm::vec2(event.tfinger.x, event.tfinger.y) * screen;
    else
        return false;
    return AdOverlayRenderer::closeControl(screen).contains(at);
}

}  // namespace

EventPump::EventPump(Engine& engine, Window& window)
    : engine_(engine), window_(window), input_(std::make_unique<SdlInput>(engine.system<Input>(), engine.device())) {
    const glm::ivec2 size = window_.drawableSize();
    engine_.device().setScreenSize(size.x, size.y);
    // The callback below reports changes, so the present setting is applied once here.
    window_.keepScreenOn(engine_.device().sleepTimeout() == Device::NeverSleep);
    engine_.device().onSleepTimeoutChanged([&window](int timeout) { window.keepScreenOn(timeout == Device::NeverSleep); });
}

// The callback holds a reference to the window and must not outlive it.
EventPump::~EventPump() { engine_.device().onSleepTimeoutChanged({}); }

bool EventPump::fullScreenAdUp() const {
    Ads* ads = engine_.findSystem<Ads>();
    return ads && ads->screen() && ads->screen()->fullScreen().has_value();
}

bool EventPump::poll() {
    SDL_Event event;
    bool any = false;
    while (SDL_PollEvent(&event)) {
        any = true;
        if (event.type == SDL_QUIT) engine_.requestQuit();
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            const glm::ivec2 size = window_.drawableSize();
            engine_.device().setScreenSize(size.x, size.y);
        }
        // Asked again for each event, since an earlier one in the same batch may have closed the
        // ad.
        if (!fullScreenAdUp()) input_->handle(event);
        else if (pressesClose(event, glm::vec2(window_.drawableSize()))) engine_.system<Ads>().screen()->close();
    }
    return any;
}

}  // namespace platform
