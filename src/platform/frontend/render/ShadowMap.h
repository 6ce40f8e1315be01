#pragma once

#include <limits>

#include <glm/glm.hpp>

namespace platform {

// An axis-aligned box in world space; empty until something is added.
struct Bounds {
    glm::vec3 min{std::numeric_limits<float>::max()};
    glm::vec3 max{std::numeric_limits<float>::lowest()};

    bool empty() const { return min.x > max.x; }
    void add(glm::vec3 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    void add(const Bounds& other) {
        if (!other.empty()) add(other.min), add(other.max);
    }
};

// Where the sun's depth is drawn from: an orthographic view along the light that covers
// `region` (what the camera sees nearby) and reaches back to every caster in `casters`, so a
// tall object outside the view still shades the ground in it. Texel-aligned, so the shadow
// edges stand still while the camera moves.
struct LightView {
    glm::mat4 viewProjection{1};
    // The width of one texel of the map, metres.
    float texel = 0;
};
LightView fitLightView(glm::vec3 shining, const Bounds& region, const Bounds& casters, int texels);

// A square depth texture the sun's view is drawn into, sampled with comparison and linear
// filtering (four shadow tests blended per lookup). Needs a current GL context.
class ShadowMap {
public:
    // Throws RenderError when the driver refuses the framebuffer.
    explicit ShadowMap(int texels);
    ~ShadowMap();
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;

    int texels() const { return texels_; }
    // Binds the map's framebuffer and clears its depth; end() gives the screen back.
    void begin();
    void end();
    // Binds the depth texture to texture unit `unit`, leaving unit 0 active.
    void bindTo(int unit) const;

private:
    int texels_;
    unsigned texture_ = 0;
    unsigned framebuffer_ = 0;
};

}  // namespace platform
