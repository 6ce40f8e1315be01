#include "platform/services/tween/Ease.h"

#include <array>

// tweeny needs the fixed-width integer types before its own headers.
#include <cstdint>
#include <tweeny/tweeny.h>

namespace platform {

namespace {

constexpr std::array<std::pair<Ease, std::string_view>, 7> EaseNames{{
    {Ease::Linear, "Linear"},
    {Ease::QuadIn, "QuadIn"},
    {Ease::QuadOut, "QuadOut"},
    {Ease::QuadInOut, "QuadInOut"},
    {Ease::SineIn, "SineIn"},
    {Ease::SineOut, "SineOut"},
    {Ease::SineInOut, "SineInOut"},
}};

template <class Curve>
float run(const Curve& curve, float t) {
    return curve.run(t, 0.0f, 1.0f);
}

float eased(Ease ease, float t) {
    using curves = tweeny::easing;
    switch (ease) {
        case Ease::Linear: return run(curves::linear, t);
        case Ease::QuadIn: return run(curves::quadraticIn, t);
        case Ease::QuadOut: return run(curves::quadraticOut, t);
        case Ease::QuadInOut: return run(curves::quadraticInOut, t);
        case Ease::SineIn: return run(curves::sinusoidalIn, t);
        case Ease::SineOut: return run(curves::sinusoidalOut, t);
        case Ease::SineInOut: return run(curves::sinusoidalInOut, t);
    }
    return t;
}

}  // namespace

std::span<const std::pair<Ease, std::string_view>> enumEntries(Ease) { return EaseNames; }

// The trigonometric curves miss their ends by a rounding error; tweens must land exactly.
float applyEase(Ease ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    return eased(ease, t);
}

}  // namespace platform
