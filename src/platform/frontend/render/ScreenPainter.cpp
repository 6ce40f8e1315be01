#include "platform/frontend/render/ScreenPainter.h"

#include <cmath>

#include <epoxy/gl.h>

#include "platform/services/image/Texture.h"
#include "platform/frontend/render/FrameDigest.h"
#include "platform/frontend/render/TextCache.h"
#include "platform/frontend/render/TextureCache.h"
#include "platform/frontend/ui/Text.h"

namespace platform {
namespace {

const Rect WholePicture{0, 0, 1, 1};

Mesh unitQuad() {
    Mesh mesh;
    for (glm::vec2 corner : {glm::vec2(0, 0), glm::vec2(1, 0), glm::vec2(1, 1), glm::vec2(0, 1)})
        mesh.vertices.push_back({glm::vec3(corner, 0), {0, 0, 1}, corner});
    mesh.indices = {0, 1, 2, 0, 2, 3};
    return mesh;
}

// 0, 0.5 or 1: where along a side the label sits.
glm::vec2 alignmentShare(TextAlignment alignment) {
    const int index = static_cast<int>(alignment);
    return {static_cast<float>(index % 3) / 2, static_cast<float>(index / 3) / 2};
}

}  // namespace

ScreenPainter::ScreenPainter(TextureCache& textures, TextCache& text)
    : textures_(textures), text_(text), shader_(shaders::screen), quad_(unitQuad()) {}

void ScreenPainter::begin(glm::ivec2 screen) {
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    shader_.use();
    shader_.set("uScreen", glm::vec2(screen));
    shader_.set("uTexture", 0);
    glActiveTexture(GL_TEXTURE0);
}

void ScreenPainter::quad(const Rect& rect, unsigned texture, const Rect& source, Color color) {
    if (color.a <= 0 || rect.width <= 0 || rect.height <= 0) return;
    shader_.use();
    shader_.set("uRect", glm::vec4(rect.x, rect.y, rect.width, rect.height));
    shader_.set("uUvRect", glm::vec4(source.x, source.y, source.width, source.height));
    shader_.set("uColor", glm::vec4(color.r, color.g, color.b, color.a));
    bindTexture2D(texture);
    quad_.draw();
}

void ScreenPainter::fill(const Rect& rect, Color color) { quad(rect, textures_.white(), WholePicture, color); }

void ScreenPainter::picture(const Rect& rect, const std::shared_ptr<const Texture>& texture, const Rect& source,
                            Color color) {
    quad(rect, textures_.glTexture(texture), source, color);
}

void ScreenPainter::text(const Rect& rect, const std::string& text, int pixelSize, Color color,
                         TextAlignment alignment) {
    if (FrameDigest* digest = FrameDigest::recording()) digest->addText(text);
    const auto label = text_.label(text, pixelSize, color, static_cast<int>(std::floor(rect.width)), alignment);
    if (!label) return;
    const glm::vec2 size(static_cast<float>(label->width()), static_cast<float>(label->height()));
    const glm::vec2 at = glm::round(rect.position() + (rect.size() - size) * alignmentShare(alignment));
    // The label carries the colour; only its alpha is applied here.
    quad({at.x, at.y, size.x, size.y}, textures_.glTexture(label), WholePicture, {1, 1, 1, color.a});
}

}  // namespace platform
