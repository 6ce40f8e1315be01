#include "platform/frontend/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/scene/FieldCodec.h"

namespace platform {

float Slider::constrained(float value) const {
    const float clamped = std::clamp(value, std::min(minValue, maxValue), std::max(minValue, maxValue));
    return wholeNumbers ? std::round(clamped) : clamped;
}

float Slider::value() const { return constrained(value_); }

float Slider::normalizedValue() const {
    return minValue == maxValue ? 0 : (value() - minValue) / (maxValue - minValue);
}

void Slider::describe(TypeBuilder<Slider>& type) {
    type.field("minValue", &Slider::minValue)
        .field("maxValue", &Slider::maxValue)
        .field("wholeNumbers", &Slider::wholeNumbers)
        .field("value", &Slider::value_);
}

}  // namespace platform
