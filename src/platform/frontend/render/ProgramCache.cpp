/*
 * Saves linked shader programs to disk and restores them at a later start. load() gives 0 whenever
 * the cache cannot help, and the caller then builds from source, with prepare() before linking and
 * store() after. Both ends find the file through file(), whose name hashes the driver's strings
 * and the shader text, so a change in either misses the old entry. A file holds the Magic bytes, a
 * 32-bit format and the driver's binary.
 */
#include "platform/frontend/render/ProgramCache.h"

#include <epoxy/gl.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

#include "platform/frontend/render/FrameDigest.h"

namespace platform::programCache {
namespace {

constexpr char Magic[4] = {'C', 'S', 'P', 'B'};

bool driverSupportsBinaries() {
    GLint formats = 0;
    glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS, &formats);
    return formats > 0;
}

// glGetString() may return null, from which a std::string must not be built.
std::string glString(GLenum name) {
    const auto* text = reinterpret_cast<const char*>(glGetString(name));
    return text ? text : "";
}

// A file that cannot be opened gives an empty vector, which linkBinary() turns down as too short.
std::vector<char> readAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void clearGlErrors() {
    while (glGetError() != GL_NO_ERROR) {
    }
}

// The program of a cache file's bytes, or 0 when they are damaged or the driver refuses them.
GLuint linkBinary(const std::vector<char>& bytes) {
    // The header is 4 + 4 = 8 bytes, so a file of 8 bytes or fewer has no binary to offer.
    constexpr size_t header = sizeof Magic + sizeof(std::uint32_t);
    if (bytes.size() <= header || std::memcmp(bytes.data(), Magic, sizeof Magic) != 0) return 0;
    std::uint32_t format = 0;
    std::memcpy(&format, bytes.data() + sizeof Magic, sizeof format);
    // Errors left by earlier calls would otherwise make a good binary look refused.
    clearGlErrors();
    const GLuint program = glCreateProgram();
    glProgramBinary(program, format, bytes.data() + header, static_cast<GLsizei>(bytes.size() - header));
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    // A refused binary may also raise an error (an unknown format): it must not linger for
    // whoever checks errors next.
    const bool refused = glGetError() != GL_NO_ERROR || linked != GL_TRUE;
    clearGlErrors();
    if (!refused) return program;
    glDeleteProgram(program);
    return 0;
}

}  // namespace

std::optional<std::filesystem::path> folder() {
    if (const char* cacheHome = std::getenv("XDG_CACHE_HOME"); cacheHome && cacheHome[0] == '/')
        return std::filesystem::path(cacheHome) / "construction-site";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".cache" / "construction-site";
    return std::nullopt;
}

// One file per driver and shader text: another driver's binary is never offered to this one.
std::optional<std::filesystem::path> file(const ShaderSource& source) {
    const auto base = folder();
    if (!base) return std::nullopt;
    // Used as a plain hash here: no Recording is made, so drawing is unaffected.
    FrameDigest key;
    for (const std::string& part : {glString(GL_VENDOR), glString(GL_RENDERER), glString(GL_VERSION),
                                    shaders::withVersion(source.vertex), shaders::withVersion(source.fragment)}) {
        key.addText(part);
        // The zero byte marks where a part ends, so "ab" then "c" does not hash like "a" then
        // "bc".
        key.add('\0');
    }
    char name[32];
    // Sixteen hex digits and ".bin" take 20 characters, well within the buffer.
    std::snprintf(name, sizeof name, "%016llx.bin", static_cast<unsigned long long>(key.value()));
    return *base / (std::string(source.name) + "-" + name);
}

unsigned load(const ShaderSource& source) {
    const auto path = file(source);
    if (!path || !driverSupportsBinaries() || !std::filesystem::exists(*path)) return 0;
    if (const GLuint program = linkBinary(readAll(*path))) return program;
    // A refused file is removed so it is not tried at every start; failing to remove it does no
    // more than repeat the attempt.
    std::error_code ignored;
    std::filesystem::remove(*path, ignored);
    return 0;
}

void prepare(unsigned program) {
    // The hint takes effect at the next link, so it is of no use on a program already linked.
    if (driverSupportsBinaries()) glProgramParameteri(program, GL_PROGRAM_BINARY_RETRIEVABLE_HINT, GL_TRUE);
}

void store(const ShaderSource& source, unsigned program) {
    const auto path = file(source);
    if (!path || !driverSupportsBinaries()) return;
    GLint length = 0;
    glGetProgramiv(program, GL_PROGRAM_BINARY_LENGTH, &length);
    // No length means the driver has no binary to give, for instance because the program did not
    // link.
    if (length <= 0) return;
    std::vector<char> binary(static_cast<size_t>(length));
    GLenum format = 0;
    // `length` goes in as the buffer's size and comes back as the bytes written, which is what the
    // file gets.
    glGetProgramBinary(program, length, &length, &format, binary.data());
    if (glGetError() != GL_NO_ERROR || length <= 0) return;
    std::error_code error;
    std::filesystem::create_directories(path->parent_path(), error);
    if (error) return;
    // Written aside and renamed, so a start that stops midway leaves no half file behind.
    const auto partial = std::filesystem::path(path->string() + ".part");
    {
        // The inner scope closes the stream before the rename, so its buffered bytes are written
        // out first.
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        const auto tag = static_cast<std::uint32_t>(format);
        out.write(Magic, sizeof Magic);
        out.write(reinterpret_cast<const char*>(&tag), sizeof tag);
        out.write(binary.data(), length);
        if (!out) {
            out.close();
            std::filesystem::remove(partial, error);
            return;
        }
    }
    // The partial file sits in the same folder, so this is a plain rename that replaces any older
    // entry. On an error the next start just compiles again.
    std::filesystem::rename(partial, *path, error);
}

}  // namespace platform::programCache
