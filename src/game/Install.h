#pragma once

namespace platform {
class Engine;
}

namespace game {

// Registers every game behaviour with its scene-data fields, methods and class-wide state,
// one list per folder, and the game's settings: its axes in the input bindings, the player's
// render choices. After platform::install; the application and the test world call it.
void install(platform::Engine& engine);
// Once the settings are applied and the saved progress is open: the player's saved choices.
void configure(platform::Engine& engine);

}  // namespace game
