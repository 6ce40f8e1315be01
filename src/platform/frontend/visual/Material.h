#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "platform/core/engine/Color.h"

namespace platform {

class Assets;
class Texture;

// A materials file that cannot be read or holds a fault; the message names the file and the
// material.
class MaterialError : public std::runtime_error {
public:
    explicit MaterialError(const std::string& what) : std::runtime_error(what) {}
};

// How a surface looks: a colour, times a texture when it has one. Mesh renderers share
// materials by name, so changing one changes every object that uses it.
struct Material {
    std::string name;
    Color color;
    std::shared_ptr<const Texture> texture;

    // Adds every material of a materials file to `assets` (format in docs/rendering.md);
    // texture files are relative to the materials file's folder. Throws MaterialError.
    static void loadLibrary(const std::string& path, Assets& assets);
};

}  // namespace platform
