/*
 * Encodes RGBA pixels, four bytes each in rows without padding, into PNG or JPEG bytes in memory.
 * Both JPEG functions share encode, which writes a progressive picture when it is handed a scan
 * script and otherwise uses the library's default layout. PNG failures are thrown as exceptions.
 */
#include "support/Pictures.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

// jpeglib.h needs size_t and FILE declared first.
#include <jpeglib.h>
#include <png.h>

namespace testing_support {

std::vector<std::uint8_t> encodePng(int width, int height, const std::vector<std::uint8_t>& rgba) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // With no buffer given, this call only works out the size needed; the second one writes the
    // bytes.
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, rgba.data(), 0, nullptr))
        throw std::runtime_error(image.message);
    std::vector<std::uint8_t> bytes(size);
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, rgba.data(), 0, nullptr))
        throw std::runtime_error(image.message);
    // The second call stores the number of bytes it really wrote in size, so the vector is cut to
    // that.
    bytes.resize(size);
    return bytes;
}

namespace {

// A progressive picture's scans, three components: the DC, then each AC coefficient of each
// component alone, its top bits first and then one bit a scan: 1 + 189 x (refinements + 1).
std::vector<jpeg_scan_info> scanScript(int refinements) {
    std::vector<jpeg_scan_info> scans;
    scans.push_back({3, {0, 1, 2, 0}, 0, 0, 0, 0});
    for (int component = 0; component < 3; ++component)
        for (int k = 1; k <= 63; ++k) {
            // The first pass leaves out the lowest bits, as many as there are refinements, and the
            // loop below adds them from the top down. With 2 refinements the passes are (0, 2),
            // (2, 1) and (1, 0), which makes 1 + 189 * 3 = 568 scans in all.
            scans.push_back({1, {component, 0, 0, 0}, k, k, 0, refinements});
            for (int bit = refinements; bit > 0; --bit) scans.push_back({1, {component, 0, 0, 0}, k, k, bit, bit - 1});
        }
    return scans;
}

std::vector<std::uint8_t> encode(int width, int height, const std::vector<std::uint8_t>& rgba,
                                 const std::vector<jpeg_scan_info>* scans) {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &out, &size);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = 4;
    info.in_color_space = JCS_EXT_RGBA;
    // Needs the input colour space set above, and clears any scan script, so the script has to be
    // installed after it.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 100, TRUE);
    if (scans) {
        // The library keeps this pointer, so the vector must outlive the compression.
        info.scan_info = scans->data();
        info.num_scans = static_cast<int>(scans->size());
    }
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        // The cast to size_t makes the offset calculation wide enough for large pictures.
        // const_cast is there because the library's row type is not const, though it only reads
        // the row.
        auto* row = const_cast<JSAMPROW>(rgba.data() + info.next_scanline * static_cast<std::size_t>(width) * 4);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // out and size are final only after jpeg_finish_compress. The library allocated the buffer
    // with malloc, and destroying the compressor does not release it, hence the free below.
    std::vector<std::uint8_t> bytes(out, out + size);
    std::free(out);
    return bytes;
}

}  // namespace

// The pixels are trusted here, so libjpeg's default handler (which exits) is enough.
std::vector<std::uint8_t> encodeJpeg(int width, int height, const std::vector<std::uint8_t>& rgba) {
    return encode(width, height, rgba, nullptr);
}

std::vector<std::uint8_t> encodeJpegInScans(int width, int height, const std::vector<std::uint8_t>& rgba,
                                            int refinements) {
    // Held in a local so that it stays alive for the whole encode call, which receives only its
    // address.
    const auto script = scanScript(refinements);
    return encode(width, height, rgba, &script);
}

}  // namespace testing_support
