#pragma once

#include <vector>

#include "platform/core/engine/Behaviour.h"
#include "platform/core/engine/Object.h"
#include "platform/core/engine/TypeRegistry.h"
#include "platform/core/scene/SceneEvent.h"

namespace platform {
template <class R>
class RecordBuilder;
}

namespace game {

// One panel the back action can close: while `panel` is active, the back action runs `onBack`
// (the handler of that panel's own back or close button).
struct BackStep {
    platform::Handle<platform::SceneObject> panel;
    std::vector<platform::EventBinding> onBack;

    static void describe(platform::RecordBuilder<BackStep>& record);
};

// The back action (Escape, the gamepad's B or Back, the system's back request) goes to the top
// panel: the first of `steps`, listed top-most first, whose panel is active. Going through the
// buttons' own handlers keeps their click sound and ad moments.
class BackAction : public platform::Behaviour {
public:
    std::vector<BackStep> steps;

    static void describe(platform::TypeBuilder<BackAction>& type);
    void onFrame() override;
};

}  // namespace game
