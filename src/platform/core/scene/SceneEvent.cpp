#include "platform/core/scene/SceneEvent.h"

#include "platform/core/engine/Behaviour.h"
#include "platform/core/engine/Engine.h"

namespace platform {

void fireEvents(const std::vector<EventBinding>& bindings) {
    // Copied: a handler may rebind the very list it was called from.
    const std::vector<EventBinding> snapshot = bindings;
    for (const EventBinding& binding : snapshot) {
        Component* target = binding.target.get();
        if (!target || !binding.method) continue;
        try {
            binding.method->call(*target, binding.argument);
        } catch (const std::exception& error) {
            target->engine().logBehaviourError(*target, binding.method->name.c_str(), error);
        }
    }
}

}  // namespace platform
