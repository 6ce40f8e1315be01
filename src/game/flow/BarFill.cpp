/*
 * Empties the bar on the first frame, whatever the scene data left in it, then fills it evenly:
 * with 3 seconds it is half full after 1.5.
 */
#include "game/flow/BarFill.h"

#include "platform/scene/FieldCodec.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiTweens.h"

namespace game {

void BarFill::describe(platform::TypeBuilder<BarFill>& type) {
    type.field("bar", &BarFill::bar).field("seconds", &BarFill::seconds);
}

void BarFill::onFirstFrame() {
    bar->setFillAmount(0);
    platform::tweenFillAmount(*bar, 1, seconds).ease(platform::Ease::Linear);
}

}  // namespace game
