#include "game/machines/HookFeedback.h"

#include <utility>

#include "game/flow/ActionFeedback.h"
#include "game/machines/AttachOnCollision_QR2.h"
#include "game/machines/Notice.h"
#include "platform/core/engine/RequireComponent.h"
#include "platform/core/engine/TypeRegistry.h"
#include "platform/core/scene/FieldCodec.h"
#include "platform/services/physics/Collider.h"
#include "platform/services/physics/Physics.h"

namespace game {
namespace {

// Above the hook's own box, which may have sunk into what it rests on.
constexpr float LookDownFrom = 1;

}  // namespace

void HookFeedback::describe(platform::TypeBuilder<HookFeedback>& type) {
    type.field("pickClip", &HookFeedback::pickClip).field("dropClip", &HookFeedback::dropClip);
}

void HookFeedback::onFrame() {
    const auto& hook = platform::requireComponent<AttachOnCollision_QR2>(sceneObject(), "AttachOnCollision_QR2");
    const bool touchedUntakeable = std::exchange(touchedUntakeable_, false);
    const std::string now = hook.picked ? hook.picked->name() : std::string();
    if (touchedUntakeable && now.empty()) {
        Notice::post(engine(), "Nothing to take here: lower the hook onto the load", nullptr);
        ActionFeedback::refused(*this, sceneObject());
    }
    if (now == carried_) return;
    if (!now.empty()) Notice::post(engine(), "Took " + now, pickClip);
    else Notice::post(engine(), "Let go of " + carried_, dropClip);
    carried_ = now;
}

// Only what the hook came down onto: brushing a wall on the way is no attempt to take it. A
// load is never refused: it is taken, or it was let go of just now and still touches the hook.
void HookFeedback::onTriggerEnter(platform::Collider& other) {
    const auto& hook = platform::requireComponent<AttachOnCollision_QR2>(sceneObject(), "AttachOnCollision_QR2");
    platform::SceneObject& touched = other.sceneObject();
    if (hook.picked || touched.tag() == hook.tagToAttach || touched.tag() == hook.newtag) return;
    const auto below = system<platform::Physics>().raycast(transform().position() + glm::vec3(0, LookDownFrom, 0), {0, -1, 0});
    if (below && below->object == &touched) touchedUntakeable_ = true;
}

}  // namespace game
