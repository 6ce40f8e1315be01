/*
 * Sends the back key to the handlers of the first listed step whose panel is active, so the order
 * of the list is the priority.
 */
#include "game/flow/BackAction.h"

#include "platform/core/engine/SceneObject.h"
#include "platform/services/input/Input.h"
#include "platform/services/input/KeyCode.h"
#include "platform/core/scene/FieldCodec.h"

namespace game {

void BackStep::describe(platform::RecordBuilder<BackStep>& record) {
    record.expects("a back step {\"panel\": reference, \"onBack\": [events]}")
        .member("panel", &BackStep::panel)
        .required("must name the panel the step closes")
        .member("onBack", &BackStep::onBack)
        .required("must name what the back action does");
}

void BackAction::describe(platform::TypeBuilder<BackAction>& type) { type.field("steps", &BackAction::steps); }

void BackAction::onFrame() {
    if (!system<platform::Input>().keyDown(platform::KeyCode::Escape)) return;
    for (const BackStep& step : steps) {
        // An unset panel is passed over like a hidden one.
        if (!step.panel || !step.panel->activeInHierarchy()) continue;
        // Copied: a handler may load another scene and take this behaviour with it.
        const std::vector<platform::EventBinding> handlers = step.onBack;
        platform::fireEvents(handlers);
        // One press closes one panel. Going on would also read the steps of a behaviour the
        // handlers may have removed.
        return;
    }
}

}  // namespace game
