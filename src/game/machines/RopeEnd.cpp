#include "game/machines/RopeEnd.h"

#include <algorithm>
#include <array>

#include "game/machines/BoxBounds.h"

#include "platform/core/engine/SceneObject.h"
#include "platform/core/engine/TypeRegistry.h"
#include "platform/services/physics/BoxCollider.h"
#include "platform/services/physics/Physics.h"
#include "platform/core/scene/FieldCodec.h"

namespace game {
namespace {

// Rays start at least this far above the top of what hangs, and pass through its own
// colliders in steps this long; a few passes are enough for a hook with a load.
constexpr float rayLift = 0.05f;
constexpr float passStep = 1e-3f;
constexpr int maxPasses = 4;
// The footprint's corners are tested this far in, so a load resting beside a wall is not
// held up by it.
constexpr float cornerInset = 0.1f;
constexpr float shadowLift = 0.02f;
// A trigger (the hook's own) may sink this far into what it stops on, so that it touches it
// (ray hits on a box come out some centimetres high):
// that is how the hook takes a load it is lowered onto.
constexpr float triggerSink = 0.25f;

bool isWithin(const platform::SceneObject& object, const platform::Transform& root) {
    for (const platform::Transform* at = &object.transform(); at; at = at->parent())
        if (at == &root) return true;
    return false;
}

void addBoxes(const platform::Transform& at, std::optional<RopeEnd::Bounds>& bounds) {
    if (!at.sceneObject().activeInHierarchy()) return;
    for (const platform::BoxCollider* box : at.sceneObject().getComponents<platform::BoxCollider>()) {
        if (!box->enabled()) continue;
        const BoxBounds around = worldBounds(*box);
        const float bottom = around.min.y + (box->isTrigger() ? triggerSink : 0);
        if (!bounds) {
            bounds = RopeEnd::Bounds{around.min, around.max, bottom};
            continue;
        }
        bounds->min = glm::min(bounds->min, around.min);
        bounds->max = glm::max(bounds->max, around.max);
        bounds->bottom = std::min(bounds->bottom, bottom);
    }
    for (const platform::Transform* child : at.children()) addBoxes(*child, bounds);
}

}  // namespace

void RopeEnd::describe(platform::TypeBuilder<RopeEnd>& type) {
    type.field("rope", &RopeEnd::rope).field("gap", &RopeEnd::gap).field("shadow", &RopeEnd::shadow);
}

void RopeEnd::onFrame() {
    resting_ = false;
    transform().setPosition(rope->transformPoint({0, -1, 0}) - glm::vec3(0, gap, 0));
    const auto bounds = hangingBounds();
    const glm::vec3 centre = bounds ? (bounds->min + bounds->max) * 0.5f : transform().position();
    // From the rope's top: a step of the rope may already have taken the parts into a surface.
    const float top = std::max(rope->position().y, bounds ? bounds->max.y + rayLift : centre.y);
    const std::optional<float> underCentre = heightBelow({centre.x, top, centre.z});
    if (bounds) {
        const glm::vec2 inset = (glm::vec2(bounds->max.x, bounds->max.z) - glm::vec2(bounds->min.x, bounds->min.z)) *
                                cornerInset;
        std::optional<float> highest = underCentre;
        for (const glm::vec2 corner : std::array<glm::vec2, 4>{{{bounds->min.x + inset.x, bounds->min.z + inset.y},
                                                                {bounds->max.x - inset.x, bounds->min.z + inset.y},
                                                                {bounds->min.x + inset.x, bounds->max.z - inset.y},
                                                                {bounds->max.x - inset.x, bounds->max.z - inset.y}}}) {
            const auto surface = heightBelow({corner.x, top, corner.y});
            if (surface && (!highest || *surface > *highest)) highest = surface;
        }
        if (highest && bounds->bottom < *highest) restOn(*highest, bounds->bottom);
    }
    if (shadow && underCentre) shadow->setPosition({centre.x, *underCentre + shadowLift, centre.z});
}

std::optional<RopeEnd::Bounds> RopeEnd::hangingBounds() const {
    std::optional<Bounds> bounds;
    addBoxes(transform(), bounds);
    return bounds;
}

std::optional<RopeEnd::Surface> RopeEnd::surfaceBelow(glm::vec3 from) const {
    const auto& physics = system<platform::Physics>();
    for (int pass = 0; pass < maxPasses; ++pass) {
        const auto hit = physics.raycast(from, {0, -1, 0});
        if (!hit) return std::nullopt;
        if (!hit->object || !isWithin(*hit->object, transform())) return Surface{hit->point.y, hit->object};
        from = hit->point - glm::vec3(0, passStep, 0);
    }
    return std::nullopt;
}

std::optional<float> RopeEnd::heightBelow(glm::vec3 from) const {
    const auto surface = surfaceBelow(from);
    return surface ? std::optional<float>(surface->height) : std::nullopt;
}

// The rope is shortened by what the hanging parts sank in, and they come up with it.
void RopeEnd::restOn(float surface, float bottom) {
    resting_ = true;
    const float sunk = surface - bottom;
    const glm::vec3 top = rope->position();
    const float length = glm::length(rope->transformPoint({0, -1, 0}) - top);
    if (length <= 0) return;
    const glm::vec3 scale = rope->localScale();
    const float kept = std::max(0.0f, length - sunk) / length;
    rope->setLocalScale({scale.x, scale.y * kept, scale.z});
    transform().setPosition(rope->transformPoint({0, -1, 0}) - glm::vec3(0, gap, 0));
}

}  // namespace game
