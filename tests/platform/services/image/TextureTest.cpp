/*
 * Decodes pictures built in memory and checks the pixels or the error text. The helpers craft
 * headers without pixels, cut files short and turn a decoding error into a string, so that tables
 * of bad pictures can be compared with the message they should give. Together the cases fix the
 * order of the checks: kind of file first, then size against the limit, then decoding.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/services/image/Texture.h"
#include "support/Pictures.h"

namespace {

using platform::ImageError;
using platform::Texture;
using testing_support::encodeJpeg;
using testing_support::encodeJpegInScans;
using testing_support::encodePng;

using Bytes = std::vector<std::uint8_t>;

// PNG stores numbers with the high byte first: 13 becomes 00 00 00 0d.
void putBigEndian(std::vector<std::uint8_t>& bytes, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<std::uint8_t>(value >> shift));
}

// A PNG's signature and header chunk, declaring `width` x `height` RGBA, and no pixels.
std::vector<std::uint8_t> pngHeader(std::uint32_t width, std::uint32_t height) {
    std::vector<std::uint8_t> bytes = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // The length of the header's data: two sizes of 4 bytes and 5 bytes of settings.
    putBigEndian(bytes, 13);
    bytes.insert(bytes.end(), {'I', 'H', 'D', 'R'});
    putBigEndian(bytes, width);
    putBigEndian(bytes, height);
    // The first five bytes complete the 13; the last four take the place of the checksum, which is
    // not worked out. The oversized cases are still refused for their size.
    bytes.insert(bytes.end(), {8, 6, 0, 0, 0, 0, 0, 0, 0});
    return bytes;
}

// Returns the error text, or "decoded" if nothing was thrown, so a picture wrongly accepted shows
// up in the failure message. Exceptions of other types pass through and fail the test.
std::string decodeError(const std::vector<std::uint8_t>& bytes, int maxSize) {
    try {
        Texture::fromImageBytes(bytes, maxSize);
    } catch (const ImageError& error) {
        return error.what();
    }
    return "decoded";
}

TEST(Texture, BadPicturesSayWhatIsWrongWithThem) {
    // Two separate bounds are covered: the caller's limit and the decoder's own. At 30000 x 30000
    // the limit of 65536 would allow the picture, and the decoder's bound refuses it.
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

// Every pixel different, so that a cut anywhere lands in pixel data that matters.
Bytes pattern(int width, int height) {
    Bytes rgba;
    // Values wrap at 256: y = 31 gives 341, stored as 85. The factors 7 and 11 are odd, so no two
    // columns or rows below 256 get the same value.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            rgba.insert(rgba.end(), {static_cast<std::uint8_t>(x * 7), static_cast<std::uint8_t>(y * 11),
                                     static_cast<std::uint8_t>((x * y) ^ 0x5a), 255});
    return rgba;
}

// Works on its own copy, so the caller's picture can be cut again. A size beyond the end would add
// zero bytes.
Bytes cut(Bytes bytes, std::size_t size) {
    bytes.resize(size);
    return bytes;
}

// A JPEG up to the end of its scan header: everything the size is read from, no pixels.
Bytes jpegHeaderOnly(const Bytes& jpeg) {
    // Starts behind the two bytes that open a JPEG and hops from segment to segment. The stored
    // length counts its own two bytes but not the two of the marker, so a segment at 2 with length
    // 16 is followed by one at 2 + 2 + 16 = 20. Marker 0xda starts the scan, behind which the
    // compressed pixels follow.
    for (std::size_t at = 2; at + 3 < jpeg.size();) {
        const std::size_t length = std::size_t(jpeg[at + 2]) << 8 | jpeg[at + 3];
        if (jpeg[at + 1] == 0xda) return cut(jpeg, at + 2 + length);
        at += 2 + length;
    }
    ADD_FAILURE() << "no scan header";
    return jpeg;
}

TEST(Texture, OnlyWholePngAndJpegPicturesWithinTheLimitAreDecoded) {
    const Bytes png = encodePng(32, 32, pattern(32, 32));
    const Bytes jpeg = encodeJpeg(32, 32, pattern(32, 32));
    const std::string pnm = "P5\n4096 4096\n65535\n";
    const std::string gif = "GIF89a\x01\x00\x01\x00\x00\x00\x00;";
    Bytes badCrc = png;
    // Inverts one byte in the middle, leaving the file's size and its signature as they were.
    badCrc[badCrc.size() / 2] ^= 0xff;
    // The JPEG header without pixels appears twice. With a limit of 16 it must be reported as too
    // large, which shows that the size is checked before decoding; with 4096 the same bytes fail
    // in the decoder.
    const struct {
        const char* name;
        Bytes bytes;
        int maxSize;
        const char* says;
    } cases[] = {
        {"16-bit PNM declaring more than it holds", Bytes(pnm.begin(), pnm.end()), 4096,
         "not a picture (19 bytes): only PNG and JPEG"},
        {"GIF", Bytes(gif.begin(), gif.end()), 4096, "only PNG and JPEG"},
        {"truncated PNG", cut(png, png.size() / 2), 4096, "cannot be decoded"},
        {"PNG with a damaged chunk", badCrc, 4096, "cannot be decoded"},
        {"truncated JPEG", cut(jpeg, jpeg.size() / 2), 4096, "cannot be decoded"},
        {"JPEG signature alone", cut(jpeg, 3), 4096, "cannot be decoded"},
        {"PNG over the limit", png, 31, "too large: 32 x 32 pixels, more than the limit of 31"},
        {"JPEG over the limit", jpeg, 16, "too large: 32 x 32 pixels, more than the limit of 16"},
        {"JPEG header over the limit, no pixels to decode", jpegHeaderOnly(jpeg), 16, "too large: 32 x 32 pixels"},
        {"JPEG header within the limit, no pixels", jpegHeaderOnly(jpeg), 4096, "cannot be decoded"},
        {"JPEG of 568 scans", encodeJpegInScans(32, 32, pattern(32, 32), 2), 4096, "more than 500 scans"},
    };
    for (const auto& example : cases)
        EXPECT_NE(decodeError(example.bytes, example.maxSize).find(example.says), std::string::npos)
            << example.name << ": " << decodeError(example.bytes, example.maxSize);
}

TEST(Texture, PngAndJpegDecodeToTheirPixels) {
    const Bytes rgba = {255, 0,  0,  255, 0,  255, 0,  128, 0,   0,   255, 0,
                        10,  20, 30, 40,  50, 60,  70, 80,  200, 210, 220, 230};
    // The limit equals the width of 3, so a picture exactly at the limit is accepted.
    const Texture png = Texture::fromImageBytes(encodePng(3, 2, rgba), 3);
    EXPECT_EQ(png.width(), 3);
    EXPECT_EQ(png.height(), 2);
    EXPECT_EQ(png.pixels(), rgba);

    // Left half orange, right half dark blue; each side's middle comes back close to its colour.
    Bytes halves;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 24; ++x)
            halves.insert(halves.end(), x < 12 ? std::initializer_list<std::uint8_t>{240, 140, 20, 255}
                                               : std::initializer_list<std::uint8_t>{20, 30, 120, 255});
    // Baseline, and progressive in 190 scans (within the limit on scans).
    for (const auto& encoded : {encodeJpeg(24, 16, halves), encodeJpegInScans(24, 16, halves, 0)}) {
        const Texture jpeg = Texture::fromImageBytes(encoded, 24);
        ASSERT_EQ(jpeg.width(), 24);
        ASSERT_EQ(jpeg.height(), 16);
        // Both points lie well away from the colour edge at x = 12, where JPEG blurs. Point (3, 8)
        // starts at byte (8 x 24 + 3) x 4 = 780. A difference of 3 is allowed because JPEG is
        // lossy.
        for (const auto& [x, y] : {std::pair{3, 8}, std::pair{20, 8}}) {
            const auto at = static_cast<std::size_t>((y * 24 + x) * 4);
            for (std::size_t channel = 0; channel < 4; ++channel)
                EXPECT_NEAR(jpeg.pixels()[at + channel], halves[at + channel], 3)
                    << encoded.size() << " bytes, " << x << ", " << y << " channel " << channel;
        }
    }
}

}  // namespace
