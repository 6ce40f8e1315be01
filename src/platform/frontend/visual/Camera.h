#pragma once

#include <glm/glm.hpp>

#include "platform/frontend/visual/Drawable.h"
#include "platform/services/physics/Ray.h"

namespace platform {

class Engine;
template <class T>
class TypeBuilder;

// A view into the world along its transform's +Z, with +Y up. The matrices follow OpenGL's
// conventions (view space looks along -Z, clip depth -1 to 1), for the renderer and for rays.
// Out-of-range values are clamped where used: the field of view to 0.01..179 degrees, the
// near plane to at least 0.0001, the far plane to beyond the near one.
class Camera final : public Drawable<Camera> {
public:
    float fieldOfView = 60;  // vertical, degrees
    float nearClip = 0.3f;
    float farClip = 1000;
    bool orthographic = false;
    float orthographicSize = 5;  // half the view's height, metres

    // The first active, enabled camera on an object tagged "MainCamera", in hierarchy order;
    // nullptr without one, or without a RenderWorld.
    static Camera* main(Engine& engine);

    glm::mat4 viewMatrix() const;
    glm::mat4 projectionMatrix(float aspect) const;
    // Width over height of the screen.
    float aspect() const;
    // From the near to the far plane through a screen point in pixels (origin top left).
    Ray screenPointToRay(glm::vec2 pixel) const;

    static void describe(TypeBuilder<Camera>& type);
};

}  // namespace platform
