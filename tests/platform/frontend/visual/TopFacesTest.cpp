// Seen from above, a block's top is drawn against the ground under it; lit alike, a top of the
// ground's own colour does not show, and the block reads as an empty frame of its sides.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/engine/SceneObject.h"
#include "platform/frontend/visual/Material.h"
#include "platform/frontend/visual/MeshRenderer.h"
#include "support/ShippedScenes.h"
#include "support/TestWorld.h"

namespace {

using platform::PrimitiveShape;

// Colours nearer than this look the same on screen.
constexpr float SameColour = 0.06f;
// A block this close above or below a ground stands on it.
constexpr float StandsOn = 0.05f;

glm::vec4 colourOf(const platform::MeshRenderer& renderer) {
    if (!renderer.material) return glm::vec4(1);
    const platform::Color& c = renderer.material->color;
    return {c.r, c.g, c.b, c.a};
}

struct Ground {
    glm::vec3 low, high;  // its extent in x and z, at its height
    glm::vec4 colour;
};

// Everything the level shows at some time: its later phases wait inactive.
void collectShown(const platform::SceneObject& object, std::vector<const platform::MeshRenderer*>& found) {
    for (const auto* renderer : object.getComponents<platform::MeshRenderer>())
        if (renderer->enabled() && !renderer->generated) found.push_back(renderer);
    for (const platform::Transform* child : object.transform().children()) collectShown(child->sceneObject(), found);
}

std::vector<std::string> topsLikeTheirGround(const platform::SceneObject& level) {
    std::vector<const platform::MeshRenderer*> renderers;
    collectShown(level, renderers);
    std::vector<Ground> grounds;
    for (const auto* plane : renderers) {
        if (plane->mesh != PrimitiveShape::Plane) continue;
        const platform::Transform& at = plane->transform();
        const glm::vec3 half = at.lossyScale() * glm::vec3(0.5f, 0, 0.5f);
        grounds.push_back({at.position() - half, at.position() + half, colourOf(*plane)});
    }
    std::vector<std::string> found;
    for (const auto* box : renderers) {
        if (box->mesh != PrimitiveShape::Box || colourOf(*box).a < 1) continue;
        const platform::Transform& at = box->transform();
        const glm::vec3 centre = at.position();
        const float bottom = centre.y - at.lossyScale().y * 0.5f;
        // The ground the block stands on, under its middle.
        std::optional<Ground> under;
        for (const Ground& ground : grounds)
            if (std::abs(ground.low.y - bottom) < StandsOn && centre.x > ground.low.x && centre.x < ground.high.x &&
                centre.z > ground.low.z && centre.z < ground.high.z && (!under || ground.low.y > under->low.y))
                under = ground;
        if (under && glm::length(glm::vec3(colourOf(*box) - under->colour)) < SameColour)
            found.push_back(box->sceneObject().path());
    }
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

TEST(TopFaces, NoShippedLevelHasABlockTheColourOfTheGroundItStandsOn) {
    testing_support::TestWorld world;
    ASSERT_TRUE(testing_support::loadShippedLevels(world)) << testing::PrintToString(world.errors());
    world.step();
    std::vector<platform::SceneObject*> levels;
    for (platform::Transform* child : world.find("Levels")->transform().children())
        levels.push_back(&child->sceneObject());
    for (const platform::SceneObject* level : levels)
        for (const std::string& path : topsLikeTheirGround(*level)) ADD_FAILURE() << level->name() << ": " << path;
}

}  // namespace
