#include "platform/services/image/Texture.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <iterator>
#include <optional>
#include <utility>

// jpeglib.h needs size_t and FILE declared first.
#include <jpeglib.h>
#include <png.h>

namespace platform {

namespace {

std::uint32_t bigEndian32(std::span<const std::uint8_t> bytes, std::size_t at) {
    return std::uint32_t(bytes[at]) << 24 | std::uint32_t(bytes[at + 1]) << 16 | std::uint32_t(bytes[at + 2]) << 8 |
           std::uint32_t(bytes[at + 3]);
}

constexpr std::uint8_t PngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr std::uint8_t JpegSignature[] = {0xff, 0xd8, 0xff};

bool startsWith(std::span<const std::uint8_t> bytes, std::span<const std::uint8_t> signature) {
    return bytes.size() >= signature.size() && std::equal(signature.begin(), signature.end(), bytes.begin());
}

// The size a PNG's header declares, read here so that a huge picture is refused before the
// decoder allocates anything for it.
std::optional<std::pair<std::uint32_t, std::uint32_t>> pngSize(std::span<const std::uint8_t> bytes) {
    static constexpr std::uint8_t Header[] = {'I', 'H', 'D', 'R'};
    if (bytes.size() < 24 || !std::equal(std::begin(Header), std::end(Header), bytes.begin() + 12)) return std::nullopt;
    return std::pair(bigEndian32(bytes, 16), bigEndian32(bytes, 20));
}

// Pixels decoded at most, whatever the caller's limit.
constexpr std::uint64_t MaxDecodedBytes = 1u << 30;

void checkSize(std::uint64_t width, std::uint64_t height, int maxSize) {
    const std::string size = std::to_string(width) + " x " + std::to_string(height) + " pixels";
    if (width > static_cast<std::uint64_t>(maxSize) || height > static_cast<std::uint64_t>(maxSize))
        throw ImageError("the picture is too large: " + size + ", more than the limit of " + std::to_string(maxSize) +
                         " a side");
    if (width * height * Texture::BytesPerPixel >= MaxDecodedBytes)
        throw ImageError("the picture is too large: " + size + ", more than the decoder takes");
    if (width == 0 || height == 0) throw ImageError("the picture cannot be decoded: it is " + size);
}

[[noreturn]] void cannotDecode(const std::string& reason) {
    throw ImageError("the picture cannot be decoded: " + reason);
}

Texture decodePng(std::span<const std::uint8_t> bytes, int maxSize) {
    const auto declared = pngSize(bytes);
    if (!declared) cannotDecode("no PNG header");
    checkSize(declared->first, declared->second, maxSize);

    // libpng's simplified reader keeps its setjmp inside libpng: no jump crosses this frame.
    struct Image {
        png_image image{};
        ~Image() { png_image_free(&image); }
    } png;
    png.image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png.image, bytes.data(), bytes.size())) cannotDecode(png.image.message);
    checkSize(png.image.width, png.image.height, maxSize);
    png.image.format = PNG_FORMAT_RGBA;
    const int width = static_cast<int>(png.image.width), height = static_cast<int>(png.image.height);
    std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(png.image));
    if (!png_image_finish_read(&png.image, nullptr, pixels.data(), 0, nullptr)) cannotDecode(png.image.message);
    return Texture(width, height, std::move(pixels));
}

// libjpeg reports errors by calling back, and the callback has to leave libjpeg by longjmp.
// The jumps land in jpegHeader and jpegPixels, whose frames hold no C++ object with a
// destructor; everything that needs one lives in decodeJpeg, above them.
struct JpegErrors {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

// More scans than any real picture has; a hostile progressive file uses thousands to make
// decoding take minutes.
constexpr int MaxJpegScans = 500;

// Working memory beyond the pixels: a progressive picture at the largest size keeps all its
// coefficients, about 100 MB.
constexpr long MaxJpegMemory = 256L << 20;

struct JpegProgress {
    jpeg_progress_mgr manager;
    JpegErrors* errors;
};

[[noreturn]] void jpegFail(j_common_ptr info) {
    auto* errors = reinterpret_cast<JpegErrors*>(info->err);
    errors->manager.format_message(info, errors->message);
    std::longjmp(errors->jump, 1);
}

// libjpeg only warns about a truncated or corrupt stream and fills in grey: refuse it instead.
void jpegMessage(j_common_ptr info, int level) {
    if (level < 0) jpegFail(info);
}

void jpegCountScans(j_common_ptr info) {
    auto* progress = reinterpret_cast<JpegProgress*>(info->progress);
    if (reinterpret_cast<j_decompress_ptr>(info)->input_scan_number > MaxJpegScans) {
        std::snprintf(progress->errors->message, sizeof progress->errors->message, "more than %d scans", MaxJpegScans);
        std::longjmp(progress->errors->jump, 1);
    }
}

bool jpegHeader(jpeg_decompress_struct& info, JpegErrors& errors, JpegProgress& progress, const std::uint8_t* data,
                unsigned long size) {
    if (setjmp(errors.jump)) return false;
    jpeg_create_decompress(&info);
    info.progress = &progress.manager;
    info.mem->max_memory_to_use = MaxJpegMemory;
    jpeg_mem_src(&info, data, size);
    jpeg_read_header(&info, TRUE);
    return true;
}

bool jpegPixels(jpeg_decompress_struct& info, JpegErrors& errors, std::uint8_t* pixels) {
    if (setjmp(errors.jump)) return false;
    info.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&info);
    // `pixels` was sized from the header: anything else would write past it.
    if (info.output_width != info.image_width || info.output_height != info.image_height ||
        info.output_components != Texture::BytesPerPixel) {
        std::snprintf(errors.message, sizeof errors.message, "the decoder gives %u x %u pixels of %d bytes",
                      info.output_width, info.output_height, info.output_components);
        return false;
    }
    const auto stride = static_cast<std::size_t>(info.output_width) * Texture::BytesPerPixel;
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = pixels + info.output_scanline * stride;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    return true;
}

Texture decodeJpeg(std::span<const std::uint8_t> bytes, int maxSize) {
    JpegErrors errors{};
    jpeg_decompress_struct info{};
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = jpegFail;
    errors.manager.emit_message = jpegMessage;
    JpegProgress progress{};
    progress.manager.progress_monitor = jpegCountScans;
    progress.errors = &errors;
    // Safe on a structure jpeg_create_decompress never filled: it frees only what it finds.
    struct Destroy {
        jpeg_decompress_struct* info;
        ~Destroy() { jpeg_destroy_decompress(info); }
    } destroy{&info};

    if (!jpegHeader(info, errors, progress, bytes.data(), static_cast<unsigned long>(bytes.size())))
        cannotDecode(errors.message);
    checkSize(info.image_width, info.image_height, maxSize);
    const int width = static_cast<int>(info.image_width), height = static_cast<int>(info.image_height);
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) *
                                     Texture::BytesPerPixel);
    if (!jpegPixels(info, errors, pixels.data())) cannotDecode(errors.message);
    return Texture(width, height, std::move(pixels));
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
    if (startsWith(bytes, PngSignature)) return decodePng(bytes, maxSize);
    if (startsWith(bytes, JpegSignature)) return decodeJpeg(bytes, maxSize);
    throw ImageError("not a picture (" + std::to_string(bytes.size()) + " bytes): only PNG and JPEG are read");
}

}  // namespace platform
