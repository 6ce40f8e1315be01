#pragma once

#include <vector>

#include "platform/core/engine/Component.h"
#include "platform/core/engine/Object.h"
#include "platform/core/engine/TypeRegistry.h"

namespace platform {

// A method of a component, bound by name in scene data, with its argument: what a button
// click or an animation event runs. Checked when the scene loads.
struct EventBinding {
    Handle<Component> target;
    const MethodInfo* method = nullptr;
    MethodArgument argument;
};

// Runs each binding whose target still exists; an exception ends that one call only.
void fireEvents(const std::vector<EventBinding>& bindings);

}  // namespace platform
