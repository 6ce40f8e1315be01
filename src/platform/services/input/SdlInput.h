#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "platform/services/input/InputBindings.h"
#include "platform/services/input/Rumble.h"

union SDL_Event;

namespace platform {

class Device;
class Input;

// Turns SDL keyboard, mouse, touch, game-controller and window events into Input feeding
// calls. The window back end passes every event it polls to handle(). While it lives, the
// Input's rumble requests shake every open pad.
class SdlInput final : public RumbleOutput {
public:
    SdlInput(Input& input, const Device& device);
    ~SdlInput();
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    void handle(const SDL_Event& event);
    void rumble(const Rumble& rumble) override;

private:
    struct Pad;

    void key(const SDL_Event& event);
    void padAxis(const SDL_Event& event);
    void padButton(const SDL_Event& event);
    void padAdded(int deviceIndex);
    void padRemoved(int instanceId);
    void pointer(const SDL_Event& event);

    Input& input_;
    const Device& device_;
    std::map<int, std::unique_ptr<Pad>> pads_;
    std::optional<long long> finger_;  // the finger that is the pointer
};

}  // namespace platform
