#pragma once

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "platform/core/engine/Color.h"
#include "platform/frontend/render/GpuMesh.h"
#include "platform/frontend/render/Shader.h"
#include "platform/frontend/visual/Rect.h"

namespace platform {

class TextCache;
class Texture;
class TextureCache;
enum class TextAlignment;

// Flat quads in screen pixels (origin top left), blended in the order drawn: what the UI and
// the ad overlays are made of. Needs a current GL context.
class ScreenPainter {
public:
    ScreenPainter(TextureCache& textures, TextCache& text);

    // Before the first quad of a frame: pixels of a screen of this size, no depth test.
    void begin(glm::ivec2 screen);
    void fill(const Rect& rect, Color color);
    // `source` is the part of the picture shown, in fractions of it, (0, 0) top left.
    void picture(const Rect& rect, const std::shared_ptr<const Texture>& texture, const Rect& source, Color color);
    // The label placed in `rect` as `alignment` says, wrapped at the rect's width.
    void text(const Rect& rect, const std::string& text, int pixelSize, Color color, TextAlignment alignment);

private:
    void quad(const Rect& rect, unsigned texture, const Rect& source, Color color);

    TextureCache& textures_;
    TextCache& text_;
    Shader shader_;
    GpuMesh quad_;
};

}  // namespace platform
