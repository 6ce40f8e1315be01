#pragma once

#include <span>
#include <string_view>
#include <utility>

namespace platform {

// Where a label sits in its rectangle: rows upper, middle, lower; columns left, centre, right.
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
