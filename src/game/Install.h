#pragma once

namespace platform {
class Engine;
}

namespace game {

// Registers every game behaviour with its scene-data fields, methods and class-wide state,
// one list per folder. After platform::install; the application and the test world call it.
void install(platform::Engine& engine);

}  // namespace game
