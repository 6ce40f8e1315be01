/*
 * Hashes what a frame would hand to GL. While a Recording lives, a file-wide pointer names its
 * digest, and the functions here add to it and return before any GL call. Recordings must not
 * nest, because the end of one sets the pointer to null.
 */
#include "platform/frontend/render/FrameDigest.h"

#include <epoxy/gl.h>

namespace platform {
namespace {

FrameDigest* current = nullptr;

}  // namespace

FrameDigest::Recording::Recording(FrameDigest& digest) { current = &digest; }

FrameDigest::Recording::~Recording() { current = nullptr; }

FrameDigest* FrameDigest::recording() { return current; }

void FrameDigest::add(const void* bytes, std::size_t count) {
    const auto* at = static_cast<const unsigned char*>(bytes);
    // Adding bytes in pieces gives the same hash as adding them joined, so callers that must tell
    // pieces apart add a separator.
    for (std::size_t i = 0; i < count; ++i) hash_ = (hash_ ^ at[i]) * 1099511628211ull;
}

void bindTexture2D(unsigned texture) {
    if (FrameDigest* digest = FrameDigest::recording()) return digest->add(texture);
    glBindTexture(GL_TEXTURE_2D, texture);
}

void clearFrame(Color color) {
    if (FrameDigest* digest = FrameDigest::recording()) return digest->add(color);
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

}  // namespace platform
