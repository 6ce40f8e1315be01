/*
 * Copies the current framebuffer into a picture and writes pictures out as PNG files. The read has
 * to come after drawing and before the buffers are swapped, since a swap leaves the back buffer's
 * contents undefined; Renderer::endFrame keeps that order.
 */
#include "platform/frontend/render/Screenshot.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include <epoxy/gl.h>
#include <stb_image_write.h>

#include "platform/services/image/Texture.h"
#include "platform/frontend/render/RenderError.h"

namespace platform {

Texture readFrame(glm::ivec2 size) {
    const auto rowBytes = static_cast<size_t>(size.x) * Texture::BytesPerPixel;
    std::vector<std::uint8_t> bottomUp(rowBytes * static_cast<size_t>(size.y));
    // Rows are packed without padding, so a row starts at its number times rowBytes, as the copy
    // below assumes.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    std::vector<std::uint8_t> topDown(bottomUp.size());
    // With three rows, row 0 of the result comes from row 2 of what GL returned.
    for (int row = 0; row < size.y; ++row)
        std::copy_n(bottomUp.begin() + static_cast<ptrdiff_t>(rowBytes) * (size.y - 1 - row), rowBytes,
                    topDown.begin() + static_cast<ptrdiff_t>(rowBytes) * row);
    // The window has no alpha to speak of: keep the picture opaque.
    for (size_t alpha = 3; alpha < topDown.size(); alpha += Texture::BytesPerPixel) topDown[alpha] = 255;
    return Texture(size.x, size.y, std::move(topDown));
}

void savePng(const Texture& picture, const std::string& path) {
    const int stride = picture.width() * Texture::BytesPerPixel;
    // stb returns zero on failure and gives no reason, so the message can only name the file.
    if (!stbi_write_png(path.c_str(), picture.width(), picture.height(), Texture::BytesPerPixel,
                        picture.pixels().data(), stride))
        throw RenderError("screenshot: cannot write the PNG file '" + path + "'");
}

}  // namespace platform
