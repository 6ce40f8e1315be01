#pragma once

namespace platform {
class Engine;
}

namespace ads {

// Registers the studio's ad layer: its settings (store, store hosts, ad units), behaviours,
// fields, methods and class-wide state, one list per folder. After platform::install; the application and the test world call it.
void install(platform::Engine& engine);

}  // namespace ads
