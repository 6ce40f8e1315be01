/*
 * Builds tweens that move one UI property from its present value to a target. Each reads the start
 * value once, when the tween is made, and hands Tweens a callback that writes the blend for each
 * eased value.
 */
#include "platform/frontend/ui/UiTweens.h"

#include "platform/core/engine/Engine.h"
#include "platform/services/tween/Tweens.h"
#include "platform/frontend/ui/CanvasGroup.h"
#include "platform/frontend/ui/Image.h"
#include "platform/frontend/ui/RectTransform.h"

namespace platform {
namespace {

Tweens& tweensOf(const Component& target) { return target.engine().system<Tweens>(); }

}  // namespace

// The targets are captured by reference: Tweens stops a tween before its target dies.

Tween& tweenFillAmount(Image& image, float to, float duration) {
    // From 0.2 to 1, an eased value of 0.5 sets 0.6.
    return tweensOf(image).custom(image, duration, [&image, from = image.fillAmount(), to](float eased) {
        image.setFillAmount(glm::mix(from, to, eased));
    });
}

Tween& tweenAlpha(CanvasGroup& group, float to, float duration) {
    return tweensOf(group).custom(group, duration, [&group, from = group.alpha(), to](float eased) {
        group.setAlpha(glm::mix(from, to, eased));
    });
}

Tween& tweenAlpha(Image& image, float to, float duration) {
    // Only the alpha is written, so the colour's other channels can be changed while the tween
    // runs.
    return tweensOf(image).custom(image, duration, [&image, from = image.color.a, to](float eased) {
        image.color.a = glm::mix(from, to, eased);
    });
}

Tween& tweenAnchoredPosition(RectTransform& rect, glm::vec2 to, float duration) {
    return tweensOf(rect).custom(rect, duration, [&rect, from = rect.anchoredPosition, to](float eased) {
        rect.anchoredPosition = glm::mix(from, to, eased);
    });
}

}  // namespace platform
