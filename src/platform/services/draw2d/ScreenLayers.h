#pragma once

#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/engine/EngineSystem.h"

namespace platform {

class DrawList;
class Engine;

// The pictures stacked over the 3D world. Whatever shows something on the screen (the UI,
// the simulated ads) adds a layer when it is made; the render back end asks for a frame's
// draw list and draws only that, so it needs to know none of them.
class ScreenLayers : public EngineSystem {
public:
    // Places in the stack, lowest first; equal places stack in the order added.
    static constexpr int UiPlace = 0;
    static constexpr int AdPlace = 100;  // a full-screen ad covers everything

    // Adds its items for a screen of `screen` pixels.
    using Painter = std::function<void(DrawList& list, glm::vec2 screen)>;

    // The engine's, added on first use.
    static ScreenLayers& of(Engine& engine);

    // A painter lives as long as the engine's systems: those that add one go with them.
    void add(int place, Painter painter);
    // Clears `list`, then lets every layer add to it, the lowest first.
    void fill(DrawList& list, glm::vec2 screen) const;

private:
    struct Layer {
        int place;
        Painter painter;
    };
    std::vector<Layer> layers_;
};

}  // namespace platform
