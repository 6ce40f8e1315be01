#pragma once

#include <cstdint>
#include <vector>

namespace testing_support {

// Encoded pictures of RGBA8 pixels (rows top to bottom), made by the same libraries that decode
// them, so a test needs no committed file.
std::vector<std::uint8_t> encodePng(int width, int height, const std::vector<std::uint8_t>& rgba);
// Opaque: the alpha is dropped. Quality 100, so flat areas come back within a step or two.
std::vector<std::uint8_t> encodeJpeg(int width, int height, const std::vector<std::uint8_t>& rgba);

}  // namespace testing_support
