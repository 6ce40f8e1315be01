#pragma once

#include <string>

#include "platform/frontend/visual/Drawable.h"
#include "platform/core/engine/Color.h"
#include "platform/services/draw2d/TextAlignment.h"

namespace platform {

template <class T>
class TypeBuilder;

// A text label standing in the 3D world, on the object's local XY plane and read from its -Z
// side, scaled by the transform. `lineHeight` is the height of one line in metres; the label
// is drawn at `fontSize` pixels, so larger sizes only make it sharper. `alignment` says which
// point of the text sits at the object's position.
class WorldText : public Drawable<WorldText> {
public:
    std::string text;
    Color color;
    int fontSize = 48;
    float lineHeight = 0.25f;
    TextAlignment alignment = TextAlignment::MiddleCenter;

    static void describe(TypeBuilder<WorldText>& type);
};

}  // namespace platform
