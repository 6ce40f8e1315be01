#include "platform/Systems.h"

#include "platform/core/Engine.h"

namespace platform {

// The order here is the order of each frame hook: input before UI events, physics before
// tweens, rendering last.
void installSystems(Engine&) {}

}  // namespace platform
