/*
 * Turns a camera's transform and lens fields into view and projection matrices, and a screen pixel
 * back into a world ray. The ray comes from inverting the same two matrices, so it matches a
 * picture drawn with them at the screen's aspect. Near and far limits are applied at each use, and
 * the fields keep the values they were given.
 */
#include "platform/frontend/visual/Camera.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/engine/Engine.h"
#include "platform/services/device/Device.h"
#include "platform/core/scene/FieldCodec.h"
#include "platform/core/engine/TypeRegistry.h"

namespace platform {
namespace {

// A perspective projection breaks down with a near plane at zero, so this is the least distance
// used.
constexpr float smallestNear = 1e-4f;

float nearPlane(const Camera& camera) { return std::max(camera.nearClip, smallestNear); }

// Built on the clamped near plane: near 0.3 with far 0.1 gives a far plane of 0.3001, not a
// reversed depth range.
float farPlane(const Camera& camera) { return std::max(camera.farClip, nearPlane(camera) + smallestNear); }

}  // namespace

Camera* Camera::main(Engine& engine) {
    RenderWorld* world = engine.findSystem<RenderWorld>();
    return world ? world->mainCamera() : nullptr;
}

glm::mat4 Camera::viewMatrix() const {
    // The object's scale is left out, so a scaled parent does not stretch the view.
    const glm::mat4 pose = glm::translate(glm::mat4(1), transform().position()) * glm::mat4_cast(transform().rotation());
    // Our cameras look along +Z; OpenGL's view space looks along -Z.
    return glm::scale(glm::mat4(1), {1, 1, -1}) * glm::inverse(pose);
}

glm::mat4 Camera::projectionMatrix(float aspect) const {
    // Written as a negation so that NaN falls back to 1 as well as zero and negative values.
    if (!(aspect > 0)) aspect = 1;
    if (orthographic) {
        // With size 5 and aspect 2 the view spans -10 to 10 across and -5 to 5 up.
        const float halfHeight = orthographicSize;
        return glm::ortho(-halfHeight * aspect, halfHeight * aspect, -halfHeight, halfHeight, nearPlane(*this),
                          farPlane(*this));
    }
    return glm::perspective(glm::radians(std::clamp(fieldOfView, 0.01f, 179.0f)), aspect, nearPlane(*this),
                            farPlane(*this));
}

float Camera::aspect() const {
    const Device& device = engine().device();
    return device.screenHeight() > 0 ? static_cast<float>(device.screenWidth()) / static_cast<float>(device.screenHeight())
                                     : 1.0f;
}

Ray Camera::screenPointToRay(glm::vec2 pixel) const {
    const Device& device = engine().device();
    // At least one pixel each way, so a screen without a size causes no division by zero.
    const glm::vec2 screen{std::max(device.screenWidth(), 1), std::max(device.screenHeight(), 1)};
    // Pixel y runs down and clip y runs up, hence the flip: on an 800 x 600 screen, pixel (200,
    // 150) becomes (-0.5, 0.5).
    const glm::vec2 ndc{2 * pixel.x / screen.x - 1, 1 - 2 * pixel.y / screen.y};
    const glm::mat4 toWorld = glm::inverse(projectionMatrix(aspect()) * viewMatrix());
    const auto unproject = [&](float depth) {
        const glm::vec4 point = toWorld * glm::vec4(ndc, depth, 1);
        // Dividing by w undoes the perspective; an orthographic view has w = 1.
        return glm::vec3(point) / point.w;
    };
    const glm::vec3 nearPoint = unproject(-1);
    // Taking the direction from two unprojected points works for both kinds of projection.
    return {nearPoint, glm::normalize(unproject(1) - nearPoint)};
}

void Camera::describe(TypeBuilder<Camera>& type) {
    type.field("fieldOfView", &Camera::fieldOfView)
        .field("nearClip", &Camera::nearClip)
        .field("farClip", &Camera::farClip)
        .field("orthographic", &Camera::orthographic)
        .field("orthographicSize", &Camera::orthographicSize);
}

}  // namespace platform
