#pragma once

#include "platform/core/engine/TypeRegistry.h"
#include "platform/frontend/ui/Widget.h"

namespace platform {

// A value between minValue and maxValue, shown as a bar; the game sets it, the player does
// not drag it.
class Slider : public Widget {
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;

    // Clamped to the range (either way round) and, with wholeNumbers, rounded; also when the
    // range changed after the value was set.
    float value() const;
    void setValue(float value) { value_ = constrained(value); }
    // Where the value lies in the range, 0 to 1, for drawing the bar.
    float normalizedValue() const;

    static void describe(TypeBuilder<Slider>& type);

private:
    float constrained(float value) const;

    float value_ = 0;
};

}  // namespace platform
