/*
 * Holds RGBA8 pixels and decodes pictures into them with stb_image. The picture's header is read
 * first, so one above the size limit is refused before its pixels are decoded. The decoded result
 * passes through the same constructor as hand-made pixels, which checks the byte count against the
 * size.
 */
#include "platform/image/Texture.h"

#include <climits>
#include <memory>

#include <stb_image.h>

namespace platform {

namespace {

int byteCount(std::span<const std::uint8_t> bytes) {
    // stb_image takes the length as an int, so a larger size has to be refused before the cast.
    if (bytes.size() > static_cast<std::size_t>(INT_MAX))
        throw ImageError("not a picture: " + std::to_string(bytes.size()) + " bytes is more than stb_image reads");
    return static_cast<int>(bytes.size());
}

std::string reason() {
    const char* text = stbi_failure_reason();
    return text ? text : "unknown reason";
}

}  // namespace

Texture::Texture(int width, int height, std::vector<std::uint8_t> pixels)
    : width_(width), height_(height), pixels_(std::move(pixels)) {
    // The signs are checked first, since a negative side would become huge as size_t. Widening
    // before multiplying avoids int overflow; 2 x 3 pixels need 24 bytes.
    if (width <= 0 || height <= 0 ||
        pixels_.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * BytesPerPixel)
        throw std::invalid_argument("a texture of " + std::to_string(width) + " x " + std::to_string(height) +
                                    " needs that many RGBA8 pixels, got " + std::to_string(pixels_.size()) + " bytes");
}

Texture Texture::fromImageBytes(std::span<const std::uint8_t> bytes, int maxSize) {
    const int length = byteCount(bytes);
    int width = 0, height = 0, channels = 0;
    if (!stbi_info_from_memory(bytes.data(), length, &width, &height, &channels))
        throw ImageError("not a picture (" + std::to_string(bytes.size()) + " bytes): " + reason());
    if (width > maxSize || height > maxSize)
        throw ImageError("the picture is " + std::to_string(width) + " x " + std::to_string(height) +
                         " pixels, larger than the limit of " + std::to_string(maxSize) + " a side");
    // Asking for BytesPerPixel channels makes stb_image expand grey or RGB pictures to RGBA. The
    // unique_ptr frees its buffer on every way out, even if the copy below throws.
    std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load_from_memory(bytes.data(), length, &width, &height, &channels, BytesPerPixel), stbi_image_free);
    if (!decoded) throw ImageError("the picture cannot be decoded: " + reason());
    const auto* first = decoded.get();
    const auto size = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * BytesPerPixel;
    return Texture(width, height, std::vector<std::uint8_t>(first, first + size));
}

}  // namespace platform
