#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/core/engine/Color.h"

namespace platform {

// A hash of everything a frame hands the GPU: programs, uniforms, bound textures, meshes
// drawn and their uploaded data, the clear colour. While one records, the renderer's draws
// only add to it and reach no GL, so a frame can be checked against the one on the screen
// before it is drawn: equal digests are the same picture.
class FrameDigest {
public:
    // Makes `digest` the one the draws add to, for the scope's life.
    class Recording {
    public:
        explicit Recording(FrameDigest& digest);
        ~Recording();
        Recording(const Recording&) = delete;
        Recording& operator=(const Recording&) = delete;
    };

    // The digest being recorded, if any.
    static FrameDigest* recording();

    void add(const void* bytes, std::size_t count);
    template <class T>
    void add(const T& value) {
        add(&value, sizeof value);
    }
    void addText(std::string_view text) { add(text.data(), text.size()); }
    std::uint64_t value() const { return hash_; }

private:
    std::uint64_t hash_ = 14695981039346656037ull;  // FNV-1a
};

// The GL calls of a frame that are not a shader's or a mesh's, digested while one records.
void bindTexture2D(unsigned texture);
void clearFrame(Color color);

}  // namespace platform
