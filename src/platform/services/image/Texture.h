#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform {

// Bytes that do not decode into a usable picture.
class ImageError : public std::runtime_error {
public:
    explicit ImageError(const std::string& what) : std::runtime_error(what) {}
};

// A picture in memory: RGBA8 pixels, rows top to bottom, for the UI and the renderer.
class Texture {
public:
    static constexpr int BytesPerPixel = 4;
    // Pictures shipped with the game are made by the studio, not downloaded: a generous limit.
    static constexpr int MaxAssetSize = 4096;

    // Throws std::invalid_argument when `pixels` does not hold width x height RGBA8 pixels.
    Texture(int width, int height, std::vector<std::uint8_t> pixels);

    // Decodes PNG and JPEG, told apart by their signatures; anything else is refused unread, as
    // the bytes may come from anyone. Throws ImageError when the bytes are not a whole, valid
    // picture or when either side is larger than `maxSize` pixels; the size is read from the
    // header and checked before decoding, so an oversized picture costs no memory.
    static Texture fromImageBytes(std::span<const std::uint8_t> bytes, int maxSize);

    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }

private:
    int width_;
    int height_;
    std::vector<std::uint8_t> pixels_;
};

}  // namespace platform
