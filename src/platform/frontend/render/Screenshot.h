#pragma once

#include <string>

#include <glm/glm.hpp>

namespace platform {

class Texture;

// What the frame being drawn looks like, rows top to bottom (GL reads them bottom up).
Texture readFrame(glm::ivec2 size);
// Throws RenderError naming the file when it cannot be written.
void savePng(const Texture& picture, const std::string& path);

}  // namespace platform
