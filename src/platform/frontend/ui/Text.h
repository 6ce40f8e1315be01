#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "platform/frontend/ui/Graphic.h"

namespace platform {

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

// A text label. The text is UTF-8 (a lone half of a surrogate pair, left by a typewriter
// between its two steps, is kept in the three-byte form of generalized UTF-8).
class Text : public Graphic {
public:
    std::string text;
    int fontSize = 14;
    TextAlignment alignment = TextAlignment::UpperLeft;

    static void describe(TypeBuilder<Text>& type);
};

}  // namespace platform
