#pragma once

#include <map>
#include <memory>

namespace platform {

class Texture;

// GL textures for the pictures in memory, uploaded on first use and kept while the picture
// lives. Needs a current GL context.
class TextureCache {
public:
    TextureCache();
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The GL name for `texture`; the plain white texture for null.
    unsigned glTexture(const std::shared_ptr<const Texture>& texture);
    unsigned white() const { return white_; }
    // Frees the textures of pictures that are gone.
    void collect();

private:
    struct Entry {
        std::weak_ptr<const Texture> picture;
        unsigned name = 0;
    };

    std::map<const Texture*, Entry> entries_;
    unsigned white_ = 0;
};

}  // namespace platform
