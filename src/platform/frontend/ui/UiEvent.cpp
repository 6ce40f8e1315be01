/*
 * Runs an event's handlers in two stages, scene-data bindings and then a copied list of run-time
 * listeners, catching exceptions per listener so that one failure does not stop the next.
 */
#include "platform/frontend/ui/UiEvent.h"

#include <exception>

#include "platform/core/engine/Engine.h"

namespace platform {

void UiEvent::removeAllListeners() {
    bindings.clear();
    listeners_.clear();
}

void UiEvent::invoke(Component& owner) const {
    // Copies: a handler may rebind this very event.
    const auto listeners = listeners_;
    fireEvents(bindings);
    for (const auto& listener : listeners) {
        try {
            listener();
        } catch (const std::exception& error) {
            owner.engine().logBehaviourError(owner, "onClick", error);
        }
    }
}

}  // namespace platform
