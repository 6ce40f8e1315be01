#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/services/image/Texture.h"

namespace {

using platform::ImageError;
using platform::Texture;

void putBigEndian(std::vector<std::uint8_t>& bytes, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<std::uint8_t>(value >> shift));
}

// A PNG's signature and header chunk, declaring `width` x `height` RGBA, and no pixels.
std::vector<std::uint8_t> pngHeader(std::uint32_t width, std::uint32_t height) {
    std::vector<std::uint8_t> bytes = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    putBigEndian(bytes, 13);
    bytes.insert(bytes.end(), {'I', 'H', 'D', 'R'});
    putBigEndian(bytes, width);
    putBigEndian(bytes, height);
    bytes.insert(bytes.end(), {8, 6, 0, 0, 0, 0, 0, 0, 0});
    return bytes;
}

std::string decodeError(const std::vector<std::uint8_t>& bytes, int maxSize) {
    try {
        Texture::fromImageBytes(bytes, maxSize);
    } catch (const ImageError& error) {
        return error.what();
    }
    return "decoded";
}

TEST(Texture, BadPicturesSayWhatIsWrongWithThem) {
    const struct {
        const char* name;
        std::vector<std::uint8_t> bytes;
        int maxSize;
        const char* says;
    } cases[] = {
        {"huge PNG", pngHeader(19000, 19000), 4096, "too large: 19000 x 19000 pixels, more than the limit of 4096"},
        {"huge PNG under a high limit", pngHeader(30000, 30000), 65536,
         "too large: 30000 x 30000 pixels, more than the decoder takes"},
        {"wide PNG", pngHeader(5000, 1), 4096, "too large: 5000 x 1 pixels"},
        {"PNG header without pixels", pngHeader(16, 16), 4096, "cannot be decoded"},
        {"text", {'h', 'e', 'l', 'l', 'o'}, 4096, "not a picture (5 bytes)"},
        {"nothing", {}, 4096, "not a picture (0 bytes)"},
    };
    for (const auto& example : cases)
        EXPECT_NE(decodeError(example.bytes, example.maxSize).find(example.says), std::string::npos)
            << example.name << ": " << decodeError(example.bytes, example.maxSize);
}

}  // namespace
