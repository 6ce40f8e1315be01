/*
 * Keeps an element pulsing with two chained tweens, one shrinking it and one restoring it, the
 * second of which ends by calling pulse again.
 */
#include "game/flow/PopUp.h"

#include "platform/core/engine/SceneObject.h"
#include "platform/core/scene/FieldCodec.h"
#include "platform/services/tween/Tweens.h"

namespace game {

namespace {

constexpr float PulseScale = 0.9f;
// One tween each way, so a full pulse takes 0.6 seconds.
constexpr float HalfCycleSeconds = 0.3f;

}  // namespace

void PopUp::describe(platform::TypeBuilder<PopUp>& type) {
    type.field("myObj", &PopUp::myObj).field("Pop", &PopUp::Pop);
}

void PopUp::onFirstFrame() { pulse(); }

void PopUp::pulse() {
    // Setting Pop again after the chain has ended does not restart it, because only onFirstFrame
    // and the last callback call pulse.
    if (!Pop) return;
    platform::Tweens& tweens = system<platform::Tweens>();
    platform::Transform& target = myObj->transform();
    // The callbacks hold handles: the pulse ends quietly if the behaviour or the element goes.
    tweens.scale(target, PulseScale, HalfCycleSeconds)
        .ease(platform::Ease::Linear)
        .onComplete([self = platform::Handle<PopUp>(this), &tweens, element = myObj] {
            if (!self || !element) return;
            tweens.scale(element->transform(), 1.0f, HalfCycleSeconds)
                .ease(platform::Ease::Linear)
                .onComplete([self] {
                    if (self) self->pulse();
                });
        });
}

}  // namespace game
