#pragma once

namespace platform {

class Engine;

// Adds the engine's standard systems, headless back ends first; the application swaps in
// window, sound and device back ends where it has them.
void installSystems(Engine& engine);

}  // namespace platform
