#pragma once

namespace platform {

// Easing curves of tweens. Default is the curve a tween gets unless it asks for another:
// quadratic out, which starts fast and settles softly.
enum class Ease { Linear, QuadIn, QuadOut, QuadInOut, SineIn, SineOut, SineInOut, Default = QuadOut };

// The eased fraction of `t` in 0 ... 1; exactly 0 at 0 and exactly 1 at 1.
float applyEase(Ease ease, float t);

}  // namespace platform
