#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/core/engine/Color.h"
#include "platform/services/draw2d/Rect.h"
#include "platform/services/draw2d/TextAlignment.h"

namespace platform {

class Texture;

// What goes on the screen over the 3D world in one frame, in drawing order (later items on
// top), as plain data: the UI and the ad overlays fill it, the render back end draws it.
// Rectangles are screen pixels, origin top left.
class DrawList {
public:
    // A rectangle of plain colour (no texture) or of the part `source` of a picture, in
    // fractions of it with (0, 0) top left, tinted by `color`.
    struct Quad {
        Rect rect;
        std::shared_ptr<const Texture> texture;
        Rect source{0, 0, 1, 1};
        Color color;
        friend bool operator==(const Quad&, const Quad&) = default;
    };
    // A label placed in `rect` as `alignment` says and wrapped at the rect's width.
    struct Label {
        Rect rect;
        std::string text;
        int pixelSize = 0;
        Color color;
        TextAlignment alignment = TextAlignment::UpperLeft;
        friend bool operator==(const Label&, const Label&) = default;
    };
    using Item = std::variant<Quad, Label>;

    // Nothing is listed that would not show: no colour, no area, no text.
    void fill(const Rect& rect, Color color);
    void picture(const Rect& rect, std::shared_ptr<const Texture> texture, const Rect& source, Color color);
    void text(const Rect& rect, std::string text, int pixelSize, Color color, TextAlignment alignment);
    void clear() { items_.clear(); }

    const std::vector<Item>& items() const { return items_; }

private:
    std::vector<Item> items_;
};

}  // namespace platform
