#pragma once

#include <string>

namespace platform {

class Engine;

// Gives a new engine what every run starts from, the game's, the tests' and the benchmarks':
// the settings keys of input, HTTP, the feeds and the simulated SDKs, the device, the systems
// in their frame order (input, UI, physics, tweens, audio, ads, HTTP, scene loads) and the
// platform's component types. A windowed run adds the renderer on top.
void install(Engine& engine);

// Once the settings are applied: each system takes its settings, and the data files of the
// assets folder load (the scene build, sounds, animation clips, materials). `appName` names
// the user's data directory, where analytics go unless the settings say otherwise. Throws
// std::runtime_error (a SettingsError, an InputBindingError, ...) naming the file or setting.
void configure(Engine& engine, const std::string& assetsFolder, const std::string& appName);

}  // namespace platform
