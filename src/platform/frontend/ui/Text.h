#pragma once

#include <string>

#include "platform/frontend/ui/Graphic.h"
#include "platform/services/draw2d/TextAlignment.h"

namespace platform {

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
