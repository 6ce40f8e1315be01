/*
 * Turns a frame's draw list into blended, textured quads laid over whatever the framebuffer
 * already holds. Each list item ends in the same quad call: a picture goes there directly, a label
 * first becomes a picture through the text cache. Both get their GL texture from the texture cache
 * and share one unit square that the screen shader stretches to size. While a frame digest is
 * recording, the list is hashed instead and neither cache is touched.
 */
#include "platform/frontend/render/ScreenPainter.h"

#include <cmath>
#include <variant>

#include <epoxy/gl.h>

#include "platform/services/image/Texture.h"
#include "platform/frontend/render/FrameDigest.h"
#include "platform/frontend/render/TextCache.h"
#include "platform/frontend/render/TextureCache.h"

namespace platform {
namespace {

const Rect WholePicture{0, 0, 1, 1};

// Corners run from 0 to 1, so the shader can use each one both as a share of the target rectangle
// and as a share of the source rectangle. The screen shader does not read the normal.
Mesh unitQuad() {
    Mesh mesh;
    for (glm::vec2 corner : {glm::vec2(0, 0), glm::vec2(1, 0), glm::vec2(1, 1), glm::vec2(0, 1)})
        mesh.vertices.push_back({glm::vec3(corner, 0), {0, 0, 1}, corner});
    mesh.indices = {0, 1, 2, 0, 2, 3};
    return mesh;
}

// 0, 0.5 or 1: where along a side the label sits.
glm::vec2 alignmentShare(TextAlignment alignment) {
    // Relies on the enum numbering its nine places row by row from the upper left: 5 gives column
    // 2 and row 1, so (1, 0.5), the middle of the right side.
    const int index = static_cast<int>(alignment);
    return {static_cast<float>(index % 3) / 2, static_cast<float>(index / 3) / 2};
}

// The list is the picture: equal lists draw the same. A texture counts by its address, which
// is safe while the list last shown holds its pictures (Renderer keeps it): a new picture
// cannot take the address of one still held, and pictures never change.
void digestList(FrameDigest& digest, const DrawList& list) {
    for (const DrawList::Item& item : list.items()) {
        // The kind goes in first, so a quad and a label with similar fields do not digest alike.
        digest.add(item.index());
        if (const auto* quad = std::get_if<DrawList::Quad>(&item)) {
            digest.add(quad->rect);
            digest.add(quad->texture.get());
            digest.add(quad->source);
            digest.add(quad->color);
            continue;
        }
        const auto& label = std::get<DrawList::Label>(item);
        digest.add(label.rect);
        digest.add(label.pixelSize);
        digest.add(label.color);
        digest.add(label.alignment);
        digest.add(label.text.size());
        digest.addText(label.text);
    }
}

}  // namespace

ScreenPainter::ScreenPainter(TextureCache& textures, TextCache& text)
    : textures_(textures), text_(text), shader_(shaders::screen), quad_(unitQuad()) {}

void ScreenPainter::draw(const DrawList& list, glm::ivec2 screen) {
    if (FrameDigest* digest = FrameDigest::recording()) return digestList(*digest, list);
    glDisable(GL_DEPTH_TEST);
    // glClear obeys this mask too, so depth writes must be turned on again before the next depth
    // clear, as ShadowMap::begin does.
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that an opaque frame stays opaque: 0.5 over 1 gives 0.5 + 1 *
    // 0.5 = 1, where the colour factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    shader_.use();
    shader_.set("uScreen", glm::vec2(screen));
    shader_.set("uTexture", 0);
    glActiveTexture(GL_TEXTURE0);
    for (const DrawList::Item& item : list.items()) {
        if (const auto* quad = std::get_if<DrawList::Quad>(&item))
            this->quad(quad->rect, textures_.glTexture(quad->texture), quad->source, quad->color);
        else
            text(std::get<DrawList::Label>(item));
    }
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

void ScreenPainter::text(const DrawList::Label& label) {
    const Rect& rect = label.rect;
    // The wrap width is rounded down so that lines do not outgrow the rectangle: 100.7 wraps at
    // 100.
    const auto picture = text_.label(label.text, label.pixelSize, label.color, static_cast<int>(std::floor(rect.width)),
                                     label.alignment);
    if (!picture) return;
    const glm::vec2 size(static_cast<float>(picture->width()), static_cast<float>(picture->height()));
    // Whole pixels keep the glyphs sharp. With x 10.3, width 100 and a centred picture 40 wide,
    // 10.3 + 60 * 0.5 = 40.3 becomes 40. A picture larger than its rectangle makes the free space
    // negative and hangs over, evenly on both sides when centred.
    const glm::vec2 at = glm::round(rect.position() + (rect.size() - size) * alignmentShare(label.alignment));
    // The label carries the colour; only its alpha is applied here.
    quad({at.x, at.y, size.x, size.y}, textures_.glTexture(picture), WholePicture, {1, 1, 1, label.color.a});
}

}  // namespace platform
