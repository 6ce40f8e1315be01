/*
 * Drains SDL's event queue and shares the events out between engine, device and input back end.
 * Each event is first checked for quitting and resizing; then, with no full-screen ad up, it goes
 * to SdlInput, and otherwise only a press counts and goes to the ad. For as long as it lives, the
 * pump also ties the device's sleep timeout to the window's screen saver.
 */
#include "platform/frontend/window/EventPump.h"

#include <SDL.h>

#include <optional>

#include "platform/services/simulated_sdks/AdScreen.h"
#include "platform/services/simulated_sdks/Ads.h"
#include "platform/core/engine/Engine.h"
#include "platform/services/device/Device.h"
#include "platform/services/input/Input.h"
#include "platform/services/input/SdlInput.h"
#include "platform/services/simulated_sdks/AdOverlay.h"
#include "platform/frontend/window/Window.h"

namespace platform {
namespace {

// Where a press of the left button or a finger went down, if the event is one.
std::optional<glm::vec2> pressAt(const SDL_Event& event, glm::vec2 screen) {
    if (event.type == SDL_MOUSEBUTTONDOWN && event.button.button == SDL_BUTTON_LEFT)
        return glm::vec2(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
    // SDL gives finger positions as fractions of the window: (0.5, 0.25) on a 1280 x 720 screen
    // becomes (640, 180).
    if (event.type == SDL_FINGERDOWN) return glm::vec2(event.tfinger.x, event.tfinger.y) * screen;
    return std::nullopt;
}

}  // namespace

EventPump::EventPump(Engine& engine, Window& window)
    : engine_(engine), window_(window), input_(std::make_unique<SdlInput>(engine.system<Input>(), engine.device())) {
    const glm::ivec2 size = window_.drawableSize();
    engine_.device().setScreenSize(size.x, size.y);
    // The timeout already in force is applied here; the callback below takes care of later
    // changes.
    window_.keepScreenOn(engine_.device().sleepTimeout() == Device::NeverSleep);
    engine_.device().onSleepTimeoutChanged([&window](int timeout) { window.keepScreenOn(timeout == Device::NeverSleep); });
}

// The callback holds a reference to the window, so it is replaced by an empty one before that
// reference can dangle.
EventPump::~EventPump() { engine_.device().onSleepTimeoutChanged({}); }

bool EventPump::fullScreenAdUp() const {
    Ads* ads = engine_.findSystem<Ads>();
    return ads && ads->screen() && ads->screen()->fullScreen().has_value();
}

void EventPump::pressFullScreenAd(glm::vec2 at) {
    // Recorded here because SdlInput is not given the event while the ad is up.
    if (InputRecorder* recorder = engine_.system<Input>().recorder())
        recorder->pointer(InputRecorder::PointerAction::Down, at);
    AdOverlay::takePress(*engine_.system<Ads>().screen(), at, glm::vec2(window_.drawableSize()));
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
        // Asked anew for each event, so once a press closes the ad, the events queued behind it
        // reach the game in the same poll.
        if (!fullScreenAdUp()) input_->handle(event);
        else if (const auto at = pressAt(event, glm::vec2(window_.drawableSize())))
            pressFullScreenAd(*at);
    }
    return any;
}

}  // namespace platform
