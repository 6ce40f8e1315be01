#include "platform/services/draw2d/DrawList.h"

namespace platform {
namespace {

bool shows(const Rect& rect, Color color) { return color.a > 0 && rect.width > 0 && rect.height > 0; }

}  // namespace

void DrawList::fill(const Rect& rect, Color color) {
    if (shows(rect, color)) items_.push_back(Quad{rect, nullptr, {0, 0, 1, 1}, color});
}

void DrawList::picture(const Rect& rect, std::shared_ptr<const Texture> texture, const Rect& source, Color color) {
    if (shows(rect, color)) items_.push_back(Quad{rect, std::move(texture), source, color});
}

// A label's size comes from its text, not its rectangle: only the wrap width does.
void DrawList::text(const Rect& rect, std::string text, int pixelSize, Color color, TextAlignment alignment) {
    if (color.a > 0 && !text.empty()) items_.push_back(Label{rect, std::move(text), pixelSize, color, alignment});
}

}  // namespace platform
