#pragma once

#include <memory>

#include <glm/glm.hpp>

namespace platform {

class Engine;
class SdlInput;
class Window;

// The window's events, polled once a frame before the engine's frame: quitting, resizes
// (the device's screen size follows), and input for the SDL input back end. While a
// full-screen ad is up the game gets no input; a press on the ad's close control closes it.
class EventPump {
public:
    EventPump(Engine& engine, Window& window);
    ~EventPump();
    EventPump(const EventPump&) = delete;
    EventPump& operator=(const EventPump&) = delete;

    // True when any event came, so the run can tell an idle screen from a used one.
    bool poll();

private:
    bool fullScreenAdUp() const;
    // A press on a full-screen ad goes to its controls, and into a recording as a pointer press.
    void pressFullScreenAd(glm::vec2 at);

    Engine& engine_;
    Window& window_;
    std::unique_ptr<SdlInput> input_;
};

}  // namespace platform
