#include "game/machines/HookFeedback.h"

#include "game/flow/ActionFeedback.h"
#include "game/machines/AttachOnCollision_QR2.h"
#include "game/machines/Notice.h"
#include "game/machines/RopeEnd.h"
#include "platform/core/engine/RequireComponent.h"
#include "platform/core/engine/SceneObject.h"
#include "platform/core/engine/TypeRegistry.h"
#include "platform/core/scene/FieldCodec.h"
#include "platform/core/time/GameClock.h"

namespace game {
namespace {

// A hook lowered onto a load takes it at the next physics step; a rest this long took nothing.
constexpr float TookNothingAfterSeconds = 0.1f;

}  // namespace

void HookFeedback::describe(platform::TypeBuilder<HookFeedback>& type) {
    type.field("pickClip", &HookFeedback::pickClip).field("dropClip", &HookFeedback::dropClip);
}

void HookFeedback::onFrame() {
    const auto& hook = platform::requireComponent<AttachOnCollision_QR2>(sceneObject(), "AttachOnCollision_QR2");
    watchRest(hook);
    const std::string now = hook.picked ? hook.picked->name() : std::string();
    if (now == carried_) return;
    if (!now.empty()) Notice::post(engine(), "Took " + now, pickClip);
    else Notice::post(engine(), "Let go of " + carried_, dropClip);
    carried_ = now;
}

// A rest that began with a load on the hook (set down to be let go of) is no attempt to take one.
void HookFeedback::watchRest(const AttachOnCollision_QR2& hook) {
    const platform::Transform* carrier = transform().parent();
    const auto* ropeEnd = carrier ? carrier->sceneObject().getComponent<RopeEnd>() : nullptr;
    if (!ropeEnd || !ropeEnd->resting()) {
        rest_ = Rest::None;
        restedSeconds_ = 0;
        return;
    }
    if (hook.picked) rest_ = Rest::Told;
    if (rest_ == Rest::None) rest_ = Rest::Empty;
    if (rest_ != Rest::Empty) return;
    restedSeconds_ += clock().deltaTime();
    if (restedSeconds_ < TookNothingAfterSeconds) return;
    rest_ = Rest::Told;
    Notice::post(engine(), "Nothing to take here", nullptr);
    ActionFeedback::refused(*this, sceneObject());
}

}  // namespace game
