#pragma once

#include <glm/glm.hpp>

#include "platform/services/tween/Tween.h"

namespace platform {

class CanvasGroup;
class Image;
class RectTransform;

// Tweens of UI values on the engine's Tweens, from the value at the call to `to` over
// `duration` seconds of game time. Chain .ease() and .onComplete() on the result.
Tween& tweenFillAmount(Image& image, float to, float duration);
// Fades: a group's alpha, or the alpha of an image's colour.
Tween& tweenAlpha(CanvasGroup& group, float to, float duration);
Tween& tweenAlpha(Image& image, float to, float duration);
Tween& tweenAnchoredPosition(RectTransform& rect, glm::vec2 to, float duration);

}  // namespace platform
