#pragma once

namespace platform {

class Engine;

// Gives a new engine what every run starts from, the game's, the tests' and the benchmarks':
// the device, the systems in their frame order (input, UI, physics, tweens, audio, ads, HTTP,
// scene loads) and the platform's component types. A windowed run adds the renderer on top.
void install(Engine& engine);

}  // namespace platform
