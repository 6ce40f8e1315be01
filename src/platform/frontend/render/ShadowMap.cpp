#include "platform/frontend/render/ShadowMap.h"

#include <epoxy/gl.h>

#include <array>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/frontend/render/FrameDigest.h"
#include "platform/frontend/render/RenderError.h"

namespace platform {
namespace {

constexpr float SizeStep = 4;

std::array<glm::vec3, 8> corners(const Bounds& box) {
    std::array<glm::vec3, 8> all;
    for (int i = 0; i < 8; ++i)
        all[static_cast<size_t>(i)] = {i & 1 ? box.max.x : box.min.x, i & 2 ? box.max.y : box.min.y,
                                       i & 4 ? box.max.z : box.min.z};
    return all;
}

Bounds boundsIn(const glm::mat4& view, const Bounds& box) {
    Bounds seen;
    for (const glm::vec3& corner : corners(box)) seen.add(glm::vec3(view * glm::vec4(corner, 1)));
    return seen;
}

}  // namespace

LightView fitLightView(glm::vec3 shining, const Bounds& region, const Bounds& casters, int texels) {
    const glm::vec3 along = glm::normalize(shining);
    const glm::vec3 up = std::abs(along.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    // Rotation only: the window is placed in light space below, where it can be snapped.
    const glm::mat4 view = glm::lookAt(glm::vec3(0), along, up);
    const Bounds window = boundsIn(view, region);
    const Bounds depth = boundsIn(view, casters.empty() ? region : casters);
    // Whole steps of the window's size keep the texel size, and so the edges, from crawling
    // as the camera's view slides over the level's edge; one texel spare on each side for the
    // snapping.
    const float extent = std::ceil(std::max(window.max.x - window.min.x, window.max.y - window.min.y) / SizeStep) * SizeStep;
    const float texel = std::max(extent, SizeStep) / static_cast<float>(texels - 2);
    const float half = texel * static_cast<float>(texels) / 2;
    const glm::vec2 centre = glm::round(glm::vec2(window.min + window.max) / (2 * texel)) * texel;
    // View space looks down -Z: the nearest caster has the largest z.
    const float margin = 1;
    const glm::mat4 projection = glm::ortho(centre.x - half, centre.x + half, centre.y - half, centre.y + half,
                                            -depth.max.z - margin, -depth.min.z + margin);
    return {projection * view, texel};
}

ShadowMap::ShadowMap(int texels) : texels_(texels) {
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, texels, texels, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glBindTexture(GL_TEXTURE_2D, 0);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_, 0);
    // Depth only; the array form is the one OpenGL ES 3.0 has too.
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (status == GL_FRAMEBUFFER_COMPLETE) return;
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteTextures(1, &texture_);
    throw RenderError("the shadow map's framebuffer is incomplete (status " + std::to_string(status) + ")");
}

ShadowMap::~ShadowMap() {
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteTextures(1, &texture_);
}

// While a frame is only digested its draws reach no GL, so neither need the map's target
// nor its clear, which would cost the software rasteriser a full pass.
void ShadowMap::begin() {
    if (FrameDigest::recording()) return;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, texels_, texels_);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
}

void ShadowMap::end() {
    if (FrameDigest::recording()) return;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void ShadowMap::bindTo(int unit) const {
    if (FrameDigest::recording()) return;
    glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
    glBindTexture(GL_TEXTURE_2D, texture_);
    glActiveTexture(GL_TEXTURE0);
}

}  // namespace platform
