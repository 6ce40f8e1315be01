#pragma once

#include <glm/glm.hpp>

#include "platform/core/engine/Color.h"
#include "platform/frontend/render/GpuMesh.h"
#include "platform/frontend/render/Shader.h"
#include "platform/services/draw2d/DrawList.h"
#include "platform/services/draw2d/Rect.h"

namespace platform {

class TextCache;
class TextureCache;

// Draws a frame's draw list over what is on the screen: flat quads in screen pixels, blended
// in the order listed. Needs a current GL context.
class ScreenPainter {
public:
    ScreenPainter(TextureCache& textures, TextCache& text);

    void draw(const DrawList& list, glm::ivec2 screen);

private:
    void text(const DrawList::Label& label);
    void quad(const Rect& rect, unsigned texture, const Rect& source, Color color);

    TextureCache& textures_;
    TextCache& text_;
    Shader shader_;
    GpuMesh quad_;
};

}  // namespace platform
