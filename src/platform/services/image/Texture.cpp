#include "platform/services/image/Texture.h"

#include <algorithm>
#include <climits>
#include <iterator>
#include <optional>
#include <utility>
#include <memory>

#include <stb_image.h>

namespace platform {

namespace {

int byteCount(std::span<const std::uint8_t> bytes) {
    if (bytes.size() > static_cast<std::size_t>(INT_MAX))
        throw ImageError("not a picture: " + std::to_string(bytes.size()) + " bytes is more than stb_image reads");
    return static_cast<int>(bytes.size());
}

std::string reason() {
    const char* text = stbi_failure_reason();
    return text ? text : "unknown reason";
}

std::uint32_t bigEndian32(std::span<const std::uint8_t> bytes, std::size_t at) {
    return std::uint32_t(bytes[at]) << 24 | std::uint32_t(bytes[at + 1]) << 16 | std::uint32_t(bytes[at + 2]) << 8 |
           std::uint32_t(bytes[at + 3]);
}

// The size a PNG's header declares. stb_image gives up on a huge PNG's header before telling
// its size, and the reason it then reports is "unknown image type".
std::optional<std::pair<std::uint32_t, std::uint32_t>> pngSize(std::span<const std::uint8_t> bytes) {
    static constexpr std::uint8_t Signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    static constexpr std::uint8_t Header[] = {'I', 'H', 'D', 'R'};
    if (bytes.size() < 24 || !std::equal(std::begin(Signature), std::end(Signature), bytes.begin()) ||
        !std::equal(std::begin(Header), std::end(Header), bytes.begin() + 12))
        return std::nullopt;
    return std::pair(bigEndian32(bytes, 16), bigEndian32(bytes, 20));
}

// stb_image decodes at most this many bytes of pixels.
constexpr std::uint64_t MaxDecodedBytes = 1u << 30;

void checkSize(std::uint64_t width, std::uint64_t height, int maxSize) {
    const std::string size = std::to_string(width) + " x " + std::to_string(height) + " pixels";
    if (width > static_cast<std::uint64_t>(maxSize) || height > static_cast<std::uint64_t>(maxSize))
        throw ImageError("the picture is too large: " + size + ", more than the limit of " + std::to_string(maxSize) +
                         " a side");
    if (width * height * Texture::BytesPerPixel >= MaxDecodedBytes)
        throw ImageError("the picture is too large: " + size + ", more than the decoder takes");
}

}  // namespace

Texture::Texture(int width, int height, std::vector<std::uint8_t> pixels)
    : width_(width), height_(height), pixels_(std::move(pixels)) {
    if (width <= 0 || height <= 0 ||
        pixels_.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * BytesPerPixel)
        throw std::invalid_argument("a texture of " + std::to_string(width) + " x " + std::to_string(height) +
                                    " needs that many RGBA8 pixels, got " + std::to_string(pixels_.size()) + " bytes");
}

Texture Texture::fromImageBytes(std::span<const std::uint8_t> bytes, int maxSize) {
    const int length = byteCount(bytes);
    if (const auto png = pngSize(bytes)) checkSize(png->first, png->second, maxSize);
    int width = 0, height = 0, channels = 0;
    if (!stbi_info_from_memory(bytes.data(), length, &width, &height, &channels))
        throw ImageError("not a picture (" + std::to_string(bytes.size()) + " bytes): " + reason());
    checkSize(static_cast<std::uint64_t>(width), static_cast<std::uint64_t>(height), maxSize);
    std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load_from_memory(bytes.data(), length, &width, &height, &channels, BytesPerPixel), stbi_image_free);
    if (!decoded) throw ImageError("the picture cannot be decoded: " + reason());
    const auto* first = decoded.get();
    const auto size = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * BytesPerPixel;
    return Texture(width, height, std::vector<std::uint8_t>(first, first + size));
}

}  // namespace platform
