#include "platform/frontend/render/TextureCache.h"

#include <cstdint>

#include <epoxy/gl.h>

#include "platform/services/image/Texture.h"

namespace platform {
namespace {

GLuint upload(int width, int height, const std::uint8_t* pixels) {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Rows top to bottom go in as they are; every user samples with v = 0 at the top.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return name;
}

}  // namespace

TextureCache::TextureCache() {
    const std::uint8_t white[] = {255, 255, 255, 255};
    white_ = upload(1, 1, white);
}

TextureCache::~TextureCache() {
    for (auto& [key, entry] : entries_) glDeleteTextures(1, &entry.name);
    glDeleteTextures(1, &white_);
}

unsigned TextureCache::glTexture(const std::shared_ptr<const Texture>& texture) {
    if (!texture) return white_;
    auto found = entries_.find(texture.get());
    // A gone picture's address may be reused by a new one: the weak pointer tells them apart.
    if (found != entries_.end() && found->second.picture.lock() == texture) return found->second.name;
    if (found != entries_.end()) glDeleteTextures(1, &found->second.name);
    const GLuint name = upload(texture->width(), texture->height(), texture->pixels().data());
    entries_[texture.get()] = Entry{texture, name};
    return name;
}

void TextureCache::collect() {
    for (auto entry = entries_.begin(); entry != entries_.end();) {
        if (!entry->second.picture.expired()) {
            ++entry;
            continue;
        }
        glDeleteTextures(1, &entry->second.name);
        entry = entries_.erase(entry);
    }
}

}  // namespace platform
