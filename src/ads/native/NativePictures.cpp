/*
 * Puts downloaded textures on the Image components of a panel's picture objects, pairing them by
 * index and logging the sizes before each replacement.
 */
#include "ads/native/NativePictures.h"

#include <algorithm>

#include "platform/core/engine/Decimal.h"
#include "platform/core/engine/Log.h"
#include "platform/core/engine/RequireComponent.h"
#include "platform/services/image/Texture.h"
#include "platform/frontend/ui/Image.h"
#include "platform/frontend/visual/Sprite.h"

namespace ads {
namespace {

// A missing sprite counts as size 0, so an Image without a placeholder can still be logged.
std::string sizeOf(const platform::Sprite* sprite, bool height) {
    if (!sprite) return "0";
    return platform::decimal(height ? sprite->rect().height : sprite->rect().width);
}

}  // namespace

void fillPictures(platform::Log& log, const std::string& prefix,
                  const std::vector<platform::Handle<platform::SceneObject>>& objects,
                  const std::vector<platform::TexturePtr>& textures) {
    // With three objects and two textures, object 2 is neither logged nor changed.
    const std::size_t count = std::min(objects.size(), textures.size());
    for (std::size_t i = 0; i < count; ++i) {
        // Looked up before the texture is checked, so an object within the count needs its Image
        // even if its texture is missing.
        auto& image = platform::requireComponent<platform::Image>(objects[i].require(), "Image");
        const platform::TexturePtr& texture = textures[i];
        const int width = texture ? texture->width() : 0;
        const int height = texture ? texture->height() : 0;
        log.info(prefix + std::to_string(i) + "] Width: " + sizeOf(image.sprite.get(), false) +
                 " Height: " + sizeOf(image.sprite.get(), true) + "  = getImage Width: " + std::to_string(width) +
                 "  height: " + std::to_string(height));
        // Skips only this picture; the next index is still tried. It also keeps a null texture
        // from reaching Sprite::create.
        if (width <= 0 || height <= 0) continue;
        image.sprite = platform::Sprite::create(texture, {0, 0, static_cast<float>(width), static_cast<float>(height)},
                                                glm::vec2(0.5f));
        image.preserveAspect = true;
    }
}

}  // namespace ads
