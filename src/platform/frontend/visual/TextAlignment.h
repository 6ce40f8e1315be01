#pragma once

#include <span>
#include <string_view>
#include <utility>

namespace platform {

// Which point of a text sits at its anchor: a UI text's rectangle or a world text's position.
enum class TextAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};
std::span<const std::pair<TextAlignment, std::string_view>> enumEntries(TextAlignment);

}  // namespace platform
