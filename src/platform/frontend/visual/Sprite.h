#pragma once

#include <glm/glm.hpp>
#include <memory>

#include "platform/services/draw2d/Rect.h"

namespace platform {

class Assets;
class Texture;

// A picture cut from a texture: the rectangle in texture pixels (origin top left) and the
// pivot as a fraction of that rectangle.
class Sprite {
public:
    // Throws std::invalid_argument when the texture is missing or the rectangle is empty or
    // leaves the texture.
    static std::shared_ptr<Sprite> create(std::shared_ptr<const Texture> texture, Rect rect,
                                          glm::vec2 pivot = glm::vec2(0.5f));
    // Plain sprites made in code, so scenes can name them: "white" (a white square for
    // panels and bars) and "lock" (a padlock icon).
    static void addBuiltIns(Assets& assets);

    const std::shared_ptr<const Texture>& texture() const { return texture_; }
    const Rect& rect() const { return rect_; }
    glm::vec2 pivot() const { return pivot_; }

private:
    Sprite(std::shared_ptr<const Texture> texture, Rect rect, glm::vec2 pivot);

    std::shared_ptr<const Texture> texture_;
    Rect rect_;
    glm::vec2 pivot_;
};

}  // namespace platform
