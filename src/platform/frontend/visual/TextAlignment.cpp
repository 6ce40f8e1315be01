/*
 * Pairs each text alignment with its name, for code that has to go between the enum and text.
 */
#include "platform/frontend/visual/TextAlignment.h"

#include <array>

namespace platform {

// The unnamed parameter only selects the overload for this enum; its value is not read.
std::span<const std::pair<TextAlignment, std::string_view>> enumEntries(TextAlignment) {
    using enum TextAlignment;
    // Static, so the returned span stays valid after the call.
    static constexpr std::array<std::pair<TextAlignment, std::string_view>, 9> entries{{
        {UpperLeft, "UpperLeft"},
        {UpperCenter, "UpperCenter"},
        {UpperRight, "UpperRight"},
        {MiddleLeft, "MiddleLeft"},
        {MiddleCenter, "MiddleCenter"},
        {MiddleRight, "MiddleRight"},
        {LowerLeft, "LowerLeft"},
        {LowerCenter, "LowerCenter"},
        {LowerRight, "LowerRight"},
    }};
    return entries;
}

}  // namespace platform
