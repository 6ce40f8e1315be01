#include "harnesses/Support.h"

#include "platform/services/image/Texture.h"

namespace fuzzing {

// The game's own limit for downloaded pictures ("net.maxTextureSize").
constexpr int MaxPictureSide = 4096;

void picture(Bytes input) {
    try {
        const auto texture = platform::Texture::fromImageBytes(input, MaxPictureSide);
        if (texture.width() > MaxPictureSide || texture.height() > MaxPictureSide) fail("a picture passed the size limit");
    } catch (const platform::ImageError&) {
    }
}

}  // namespace fuzzing
