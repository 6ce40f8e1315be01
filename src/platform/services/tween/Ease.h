#pragma once

#include <span>
#include <string_view>
#include <utility>

namespace platform {

// Easing curves of tweens. Default is the curve a tween gets unless it asks for another:
// quadratic out, which starts fast and settles softly.
enum class Ease { Linear, QuadIn, QuadOut, QuadInOut, SineIn, SineOut, SineInOut, Default = QuadOut };

// The eased fraction of `t` in 0 ... 1; exactly 0 at 0 and exactly 1 at 1.
float applyEase(Ease ease, float t);

// Scene data names the curves by these (Default is QuadOut, not a name of its own).
std::span<const std::pair<Ease, std::string_view>> enumEntries(Ease);

}  // namespace platform
