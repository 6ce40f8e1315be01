#pragma once

#include <cstdint>
#include <vector>

namespace testing_support {

// Encoded pictures of RGBA8 pixels (rows top to bottom), made by the same libraries that decode
// them, so a test needs no committed file.
std::vector<std::uint8_t> encodePng(int width, int height, const std::vector<std::uint8_t>& rgba);
// Opaque: the alpha is dropped. Quality 100, so flat areas come back within a step or two.
std::vector<std::uint8_t> encodeJpeg(int width, int height, const std::vector<std::uint8_t>& rgba);
// The same, progressive, each coefficient of each component in scans of its own:
// 1 + 189 x (refinements + 1) scans.
std::vector<std::uint8_t> encodeJpegInScans(int width, int height, const std::vector<std::uint8_t>& rgba,
                                            int refinements);

}  // namespace testing_support
