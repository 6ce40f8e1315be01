/*
 * Works out each frame where what hangs on the hook would come down, puts a line and a ring there,
 * and colours both by whether lowering would be taken. onFrame asks the rope end for the bounds of
 * what hangs, the crane for its stopping point, and the rope end again for the surface under that
 * point. Without bounds or a surface both shapes are hidden and the frame ends there. The ring's
 * mesh is built once, on the first frame, and after that is only moved and scaled.
 */
#include "game/machines/LandingGuide.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>

#include "game/machines/AttachOnCollision_QR2.h"
#include "game/machines/BoxBounds.h"
#include "game/machines/CraneControl_QR2.h"
#include "game/machines/RopeEnd.h"
#include "platform/core/engine/SceneObject.h"
#include "platform/core/engine/TypeRegistry.h"
#include "platform/core/scene/FieldCodec.h"
#include "platform/frontend/visual/Material.h"
#include "platform/frontend/visual/Mesh.h"
#include "platform/frontend/visual/MeshRenderer.h"
#include "platform/services/physics/BoxCollider.h"

namespace game {
namespace {

// The ring's band, as a share of its radius, and how far it reaches past the footprint.
constexpr float ringInner = 0.78f;
constexpr float ringMargin = 0.3f;
// A bare hook 0.3 wide would get a ring of 0.3 + 0.3 = 0.6, which this raises to 0.8.
constexpr float smallestRing = 0.8f;
constexpr float lift = 0.03f;
constexpr float lineWidth = 0.09f;
constexpr int ringSegments = 48;

// A flat band in XZ of outer radius 0.5, facing up and down, so it fits the unit cube.
std::shared_ptr<const platform::Mesh> ringMesh() {
    auto mesh = std::make_shared<platform::Mesh>();
    for (const float facing : {1.0f, -1.0f}) {
        // The two bands share positions but need opposite normals, so each has its own vertices.
        // The second band's indices start after the first band's 49 pairs, at 98.
        const auto first = static_cast<std::uint32_t>(mesh->vertices.size());
        // Runs one step past the last segment: the final pair lies on the first one again, so
        // every segment can use the pair after it without wrapping round.
        for (int step = 0; step <= ringSegments; ++step) {
            const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(step) / ringSegments;
            const glm::vec3 out{std::cos(angle) * 0.5f, 0, std::sin(angle) * 0.5f};
            mesh->vertices.push_back({out, {0, facing, 0}, {1, 0}});
            mesh->vertices.push_back({out * ringInner, {0, facing, 0}, {0, 0}});
        }
        for (std::uint32_t step = 0; step < ringSegments; ++step) {
            const std::uint32_t o = first + step * 2, i = o + 1, nextO = o + 2, nextI = o + 3;
            // Counter-clockwise seen from the side the band faces.
            if (facing > 0)
                mesh->indices.insert(mesh->indices.end(), {o, i, nextO, nextO, i, nextI});
            else
                mesh->indices.insert(mesh->indices.end(), {o, nextO, i, nextO, nextI, i});
        }
    }
    return mesh;
}

}  // namespace

void LandingGuide::describe(platform::TypeBuilder<LandingGuide>& type) {
    type.field("ropeEnd", &LandingGuide::ropeEnd)
        .field("hook", &LandingGuide::hook)
        .field("crane", &LandingGuide::crane)
        .field("line", &LandingGuide::line)
        .field("ring", &LandingGuide::ring)
        .field("overPlace", &LandingGuide::overPlace)
        .field("elsewhere", &LandingGuide::elsewhere);
}

void LandingGuide::onFirstFrame() { ring->generated = ringMesh(); }

void LandingGuide::onFrame() {
    const auto hanging = ropeEnd->hangingBounds();
    if (!hanging) return show(false, false);
    const glm::vec3 centre = (hanging->min + hanging->max) * 0.5f;
    const glm::vec3 rest = crane ? crane->coastStop(centre) : centre;
    // The search starts just above the top of what hangs, not at its bottom, so a surface that the
    // bottom already touches or has sunk into still lies below the start.
    const std::optional<RopeEnd::Surface> below = ropeEnd->surfaceBelow({rest.x, hanging->max.y + lift, rest.z});
    if (!below) return show(false, false);
    const RopeEnd::Surface surface = *below;

    // From the ring up, so neither end lies in the surface's plane.
    const float floor = surface.height + lift;
    // With the bottom at 5 and the surface at 2, the floor is 2.03 and the drop 2.97, so the
    // line's middle sits at 3.515. Once the bottom reaches the floor the drop is 0: the line is
    // hidden and the ring stays.
    const float drop = std::max(hanging->min.y - floor, 0.0f);
    platform::Transform& stroke = line->sceneObject().transform();
    stroke.setPosition({rest.x, floor + drop * 0.5f, rest.z});
    stroke.setLocalScale({lineWidth, drop, lineWidth});
    show(drop > 0, true);

    const glm::vec2 footprint{hanging->max.x - hanging->min.x, hanging->max.z - hanging->min.z};
    // The mesh is 1 across, so this scale is the ring's outer diameter. A load of 2.4 by 1.2 gives
    // 2.4 + 0.3 = 2.7, taking the longer side so that the ring stays round.
    const float across = std::max(std::max(footprint.x, footprint.y) + ringMargin, smallestRing);
    platform::Transform& band = ring->sceneObject().transform();
    band.setPosition({rest.x, floor, rest.z});
    band.setLocalScale({across, 1, across});

    overPlace_ = acceptsAt(rest, surface.object);
    paint(overPlace_ ? overPlace : elsewhere);
}

bool LandingGuide::acceptsAt(glm::vec3 point, const platform::SceneObject* surface) const {
    const platform::SceneObject* load = hook->picked.get();
    // With no load on the hook the surface itself must be something to pick up: it needs the
    // hook's tag, and the class-wide Picked flag must be clear.
    if (!load) return surface && surface->tag() == hook->tagToAttach && !AttachOnCollision_QR2::Picked;
    // A carried load is judged by its own place, looked up by the load's name; the surface found
    // below plays no part.
    const platform::SceneObject* place = hook->placeFor(load->name());
    if (!place || !place->activeInHierarchy()) return false;
    const auto* box = place->getComponent<platform::BoxCollider>();
    // Only the centre point is tested, so a load may overhang the edge of its place and still
    // count as over it.
    return box && box->enabled() && worldBounds(*box).holdsFootprint(point);
}

void LandingGuide::show(bool lineShown, bool ringShown) {
    line->sceneObject().setActive(lineShown);
    ring->sceneObject().setActive(ringShown);
}

void LandingGuide::paint(const platform::Color& color) {
    line->ownMaterial().color = color;
    ring->ownMaterial().color = color;
}

}  // namespace game
