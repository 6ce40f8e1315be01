/*
 * Builds sprites that have been checked against their texture. The constructor is private and
 * Sprite::create validates before calling it, so a sprite made there has a texture and a non-empty
 * rectangle inside it. The built-in pictures take the same route: rows of characters become RGBA
 * pixels, the pixels a texture, and the texture a sprite covering all of it, which goes to Assets
 * under a name.
 */
#include "platform/frontend/visual/Sprite.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/image/Texture.h"
#include "platform/core/engine/Assets.h"

namespace platform {
namespace {

// One character a pixel: '#' opaque white, anything else transparent.
std::shared_ptr<const Texture> textureFromArt(const std::vector<std::string_view>& rows) {
    // The first row sets the width, so there must be at least one row and the others must be as
    // long.
    const int width = static_cast<int>(rows.front().size());
    const int height = static_cast<int>(rows.size());
    std::vector<std::uint8_t> pixels;
    pixels.reserve(static_cast<size_t>(width * height * Texture::BytesPerPixel));
    for (std::string_view row : rows)
        for (char cell : row) {
            // Transparent pixels are white too, so only alpha changes across an edge and the
            // colour does not darken there.
            const std::uint8_t alpha = cell == '#' ? 255 : 0;
            pixels.insert(pixels.end(), {255, 255, 255, alpha});
        }
    return std::make_shared<Texture>(width, height, std::move(pixels));
}

std::shared_ptr<Sprite> wholeSprite(std::shared_ptr<const Texture> texture) {
    // The size is read here, before the next line moves the texture pointer away.
    const Rect rect{0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    return Sprite::create(std::move(texture), rect);
}

}  // namespace

Sprite::Sprite(std::shared_ptr<const Texture> texture, Rect rect, glm::vec2 pivot)
    : texture_(std::move(texture)), rect_(rect), pivot_(pivot) {}

std::shared_ptr<Sprite> Sprite::create(std::shared_ptr<const Texture> texture, Rect rect, glm::vec2 pivot) {
    if (!texture) throw std::invalid_argument("a sprite needs a texture");
    // A lambda, so the text is put together only when a check fails.
    const auto describe = [&] {
        return "sprite rectangle (" + std::to_string(rect.x) + ", " + std::to_string(rect.y) + ", " +
               std::to_string(rect.width) + " x " + std::to_string(rect.height) + ")";
    };
    if (rect.width <= 0 || rect.height <= 0) throw std::invalid_argument(describe() + " is empty");
    // Touching the far edge is allowed: on a 16 pixel wide texture, x 8 with width 8 ends at 16
    // and passes, while width 9 ends at 17 and throws.
    if (rect.x < 0 || rect.y < 0 || rect.x + rect.width > static_cast<float>(texture->width()) ||
        rect.y + rect.height > static_cast<float>(texture->height()))
        throw std::invalid_argument(describe() + " leaves its " + std::to_string(texture->width()) + " x " +
                                    std::to_string(texture->height()) + " texture");
    // Plain new, because make_shared cannot reach the private constructor.
    return std::shared_ptr<Sprite>(new Sprite(std::move(texture), rect, pivot));
}

void Sprite::addBuiltIns(Assets& assets) {
    assets.add("white", wholeSprite(textureFromArt({"####", "####", "####", "####"})));
    assets.add("lock", wholeSprite(textureFromArt({
                           "................",
                           ".....######.....",
                           "....########....",
                           "...###....###...",
                           "...##......##...",
                           "...##......##...",
                           "...##......##...",
                           "..############..",
                           "..############..",
                           "..#####..#####..",
                           "..#####..#####..",
                           "..#####..#####..",
                           "..#####..#####..",
                           "..############..",
                           "..############..",
                           "................",
                       })));
}

}  // namespace platform
