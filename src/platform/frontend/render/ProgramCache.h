#pragma once

#include <filesystem>
#include <optional>

#include "platform/frontend/render/ShaderSources.h"

namespace platform {

// Linked programs kept on disk as the driver's own binaries, so a start after the first skips
// compiling. Keyed by the driver's vendor, renderer and version and the shader's text; a file
// the driver refuses or that is damaged is dropped and the program built from source.
namespace programCache {

// "$XDG_CACHE_HOME/construction-site" when that is an absolute path, else
// "$HOME/.cache/construction-site"; none without either.
std::optional<std::filesystem::path> folder();

// Where `source`'s program for the current context's driver is kept. Needs a current GL context.
std::optional<std::filesystem::path> file(const ShaderSource& source);

// A linked program from the cache, or 0 (no file, no driver support, or refused). Needs a
// current GL context.
unsigned load(const ShaderSource& source);

// Asks the driver to keep `program`'s binary retrievable; call before linking.
void prepare(unsigned program);

// Writes the linked `program`'s binary for the next start. Failures only lose the cache.
void store(const ShaderSource& source, unsigned program);

}  // namespace programCache
}  // namespace platform
