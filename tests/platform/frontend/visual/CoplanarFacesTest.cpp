// No shipped scene puts two visible faces in one plane, where the depth test cannot tell them
// apart and they flicker in stripes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/services/animation/AnimationClips.h"
#include "platform/core/engine/Assets.h"
#include "platform/core/engine/SceneObject.h"
#include "platform/core/engine/Transform.h"
#include "platform/frontend/visual/Material.h"
#include "platform/frontend/visual/MeshRenderer.h"
#include "platform/core/scene/SceneManager.h"
#include "support/TestWorld.h"

namespace {

using platform::PrimitiveShape;

// Closer than this, a 24-bit depth buffer mixes the two faces some 50 m away.
constexpr float SamePlane = 0.001f;
// Faces that only touch along an edge do not fight.
constexpr float Touching = 0.001f;

struct Face {
    std::string path;
    glm::vec3 centre;
    glm::vec3 normal;
    glm::vec3 u, v;  // half edges
    bool seeThrough;
};

std::string pathOf(const platform::SceneObject& object) {
    std::string path = object.name();
    for (const platform::Transform* up = object.transform().parent(); up; up = up->parent())
        path = up->sceneObject().name() + "/" + path;
    return path;
}

// A renderer's flat faces in world space; a cylinder's caps as the square inside the disc.
void addFaces(const platform::MeshRenderer& renderer, std::vector<Face>& faces) {
    if (renderer.generated || renderer.mesh == PrimitiveShape::Sphere) return;
    const glm::mat4 model = renderer.transform().localToWorldMatrix();
    const bool seeThrough = renderer.material && renderer.material->color.a < 1;
    const auto add = [&](glm::vec3 centre, glm::vec3 out, glm::vec3 u, glm::vec3 v) {
        const glm::vec3 worldU = glm::vec3(model * glm::vec4(u, 0)), worldV = glm::vec3(model * glm::vec4(v, 0));
        const glm::vec3 normal = glm::cross(worldU, worldV);
        if (glm::length(normal) < 1e-9f) return;
        // The outward side: a mirrored object turns its faces inside out.
        const glm::vec3 outward = glm::vec3(glm::transpose(glm::inverse(model)) * glm::vec4(out, 0));
        const glm::vec3 unit = glm::normalize(normal) * (glm::dot(normal, outward) < 0 ? -1.0f : 1.0f);
        faces.push_back({pathOf(renderer.sceneObject()), glm::vec3(model * glm::vec4(centre, 1)), unit, worldU, worldV,
                         seeThrough});
    };
    const float h = 0.5f, inDisc = 0.5f / std::sqrt(2.0f);
    switch (renderer.mesh) {
        case PrimitiveShape::Box:
            for (int axis = 0; axis < 3; ++axis)
                for (float side : {-h, h}) {
                    glm::vec3 centre(0), u(0), v(0);
                    centre[axis] = side;
                    u[(axis + 1) % 3] = h;
                    v[(axis + 2) % 3] = h;
                    add(centre, centre, u, v);
                }
            break;
        case PrimitiveShape::Cylinder:
            for (float side : {-h, h}) add({0, side, 0}, {0, side, 0}, {inDisc, 0, 0}, {0, 0, inDisc});
            break;
        // A ground or a marker, seen from above only.
        case PrimitiveShape::Plane: add({0, 0, 0}, {0, 1, 0}, {h, 0, 0}, {0, 0, h}); break;
        case PrimitiveShape::Sphere: break;
    }
}

// Separating axes in the shared plane: the edges' normals of both faces.
bool overlap(const Face& a, const Face& b) {
    const glm::vec3 axes[] = {glm::cross(a.normal, a.u), glm::cross(a.normal, a.v), glm::cross(a.normal, b.u),
                              glm::cross(a.normal, b.v)};
    for (glm::vec3 axis : axes) {
        if (glm::length(axis) < 1e-9f) continue;
        axis = glm::normalize(axis);
        const float reachA = std::abs(glm::dot(a.u, axis)) + std::abs(glm::dot(a.v, axis));
        const float reachB = std::abs(glm::dot(b.u, axis)) + std::abs(glm::dot(b.v, axis));
        if (std::abs(glm::dot(b.centre - a.centre, axis)) >= reachA + reachB - Touching) return false;
    }
    return true;
}

// Faces turned away from each other are two solids touching: each hides the other's face,
// unless one can be seen through.
bool fight(const Face& a, const Face& b) {
    const float facing = glm::dot(a.normal, b.normal);
    if (std::abs(facing) < 0.9999f || std::abs(glm::dot(b.centre - a.centre, a.normal)) > SamePlane) return false;
    if (facing < 0 && !a.seeThrough && !b.seeThrough) return false;
    return overlap(a, b);
}

std::vector<std::string> fightingFaces(const testing_support::TestWorld& world) {
    std::vector<Face> faces;
    world.forEachObject([&](platform::SceneObject& object) {
        if (object.activeInHierarchy())
            for (const auto* renderer : object.getComponents<platform::MeshRenderer>())
                if (renderer->isActiveAndEnabled()) addFaces(*renderer, faces);
        return true;
    });
    std::vector<std::string> found;
    for (size_t i = 0; i < faces.size(); ++i)
        for (size_t j = i + 1; j < faces.size(); ++j)
            if (faces[i].path != faces[j].path && fight(faces[i], faces[j]))
                found.push_back(faces[i].path + " and " + faces[j].path);
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

TEST(CoplanarFaces, NoShippedSceneHasTwoVisibleFacesInOnePlane) {
    testing_support::TestWorld world;
    world.usePrefs();
    platform::Material::loadLibrary(CS_TEST_ASSETS_DIR "/materials.json", world.assets());
    platform::loadAnimationClips(world.assets(), CS_TEST_ASSETS_DIR "/animations.json");
    platform::SceneManager& scenes = world.scenes();
    scenes.useBuild(CS_TEST_ASSETS_DIR "/scenes");
    for (const std::string& scene : std::vector<std::string>(scenes.buildScenes())) {
        ASSERT_TRUE(scenes.loadNow(scene)) << scene << ": " << testing::PrintToString(world.errors());
        // What the scene's behaviours place in their first frame (the hook's shadow) is placed.
        world.step();
        for (const std::string& pair : fightingFaces(world)) ADD_FAILURE() << scene << ": " << pair;
        // The game's levels wait inactive until one is played: each is checked on its own.
        platform::SceneObject* levels = world.find("Levels");
        if (!levels) continue;
        std::vector<platform::SceneObject*> roots;
        for (platform::Transform* child : levels->transform().children()) roots.push_back(&child->sceneObject());
        for (platform::SceneObject* level : roots) {
            for (platform::SceneObject* other : roots) other->setActive(other == level);
            for (const std::string& pair : fightingFaces(world))
                ADD_FAILURE() << scene << " with " << level->name() << " alone: " << pair;
        }
    }
}

// The check itself: a glass box sitting on a box, a plane on a box top, and two boxes side by
// side; only the last is sound.
TEST(CoplanarFaces, TheCheckFindsFacesThatFight) {
    testing_support::TestWorld world;
    world.assets().add("glass", std::make_shared<platform::Material>(platform::Material{"glass", {1, 1, 1, 0.5f}, nullptr}));
    const struct {
        const char* objects;
        bool fights;
    } cases[] = {
        {R"({"name": "Chassis", "position": [0, 0, 0], "components": [{"type": "MeshRenderer"}]},
            {"name": "Cabin", "position": [0, 1, 0], "components": [{"type": "MeshRenderer", "material": {"asset": "glass"}}]})",
         true},
        {R"({"name": "Base", "position": [0, -0.5, 0], "scale": 3, "components": [{"type": "MeshRenderer"}]},
            {"name": "Marker", "position": [0, 1, 0], "components": [{"type": "MeshRenderer", "mesh": "Plane"}]})",
         true},
        {R"({"name": "Under", "components": [{"type": "MeshRenderer"}]},
            {"name": "Over", "position": [0, 1, 0], "components": [{"type": "MeshRenderer"}]},
            {"name": "Beside", "position": [1, 0, 0], "components": [{"type": "MeshRenderer"}]})",
         false},
    };
    for (const auto& c : cases) {
        world.writeScene("Test", std::string(R"({"scene": "Test", "objects": [)") + c.objects + "]}");
        ASSERT_TRUE(world.scenes().loadNow("Test")) << world.logText();
        EXPECT_EQ(!fightingFaces(world).empty(), c.fights) << c.objects;
    }
}

}  // namespace
