/*
 * Empties the bar on the first frame and tweens it to full at an even pace: with 3 seconds it is
 * half full after 1.5.
 */
#include "game/flow/BarFill.h"

#include "platform/core/scene/FieldCodec.h"
#include "platform/services/tween/Ease.h"
#include "platform/services/tween/Tween.h"
#include "platform/frontend/ui/Image.h"
#include "platform/frontend/ui/UiTweens.h"

namespace game {

void BarFill::describe(platform::TypeBuilder<BarFill>& type) {
    type.field("bar", &BarFill::bar).field("seconds", &BarFill::seconds);
}

void BarFill::onFirstFrame() {
    bar->setFillAmount(0);
    platform::tweenFillAmount(*bar, 1, seconds).ease(platform::Ease::Linear);
}

}  // namespace game
