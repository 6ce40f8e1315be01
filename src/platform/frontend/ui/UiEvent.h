#pragma once

#include <functional>
#include <vector>

#include "platform/core/scene/FieldCodec.h"
#include "platform/core/scene/SceneEvent.h"

namespace platform {

class Component;

// A widget's event: methods bound by name in scene data, then listeners added at run time.
class UiEvent {
public:
    std::vector<EventBinding> bindings;

    void addListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
    // Clears the scene-data bindings too: the game rebinds buttons from scratch with it.
    void removeAllListeners();
    // Bindings first, then listeners; each failure is one error line against `owner` and the
    // rest still run. Changes made by a handler take effect from the next invoke.
    void invoke(Component& owner) const;

private:
    std::vector<std::function<void()>> listeners_;
};

// Scene data gives a UiEvent as a list of bindings.
template <>
struct FieldCodec<UiEvent> {
    static Producer<UiEvent> compile(const SceneValue& value, FieldContext& context) {
        auto bindings = FieldCodec<std::vector<EventBinding>>::compile(value, context);
        return [bindings = std::move(bindings)](const LiveObjects& live) {
            UiEvent event;
            event.bindings = bindings(live);
            return event;
        };
    }
};

}  // namespace platform
