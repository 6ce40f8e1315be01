#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "platform/core/engine/SceneObject.h"
#include "platform/core/engine/Transform.h"
#include "platform/frontend/visual/Mesh.h"
#include "platform/frontend/visual/MeshRenderer.h"
#include "platform/frontend/visual/ModelRenderer.h"
#include "support/ShippedScenes.h"
#include "support/TestWorld.h"

namespace {

using platform::Mesh;
using platform::PrimitiveShape;

// A closed surface wound one way round holds each edge once in each direction; a missing face
// leaves edges unpaired, a doubled one repeats them. Corners are matched by position, since
// faces keep their own vertices for their own normals; zero-area triangles (a sphere's poles)
// cover nothing.
std::vector<std::string> holesAndDoubles(const Mesh& mesh) {
    using Corner = std::tuple<long, long, long>;
    const auto corner = [&](std::uint32_t index) {
        const glm::vec3 at = mesh.vertices[index].position * 1e4f;
        return Corner{std::lround(at.x), std::lround(at.y), std::lround(at.z)};
    };
    std::map<std::pair<Corner, Corner>, int> edges;
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const Corner c[3] = {corner(mesh.indices[i]), corner(mesh.indices[i + 1]), corner(mesh.indices[i + 2])};
        if (c[0] == c[1] || c[1] == c[2] || c[2] == c[0]) continue;
        for (int k = 0; k < 3; ++k) ++edges[{c[k], c[(k + 1) % 3]}];
    }
    std::vector<std::string> faults;
    for (const auto& [edge, count] : edges) {
        const auto back = edges.find({edge.second, edge.first});
        if (count > 1)
            faults.push_back("an edge in two faces wound alike (a face doubled)");
        else if (back == edges.end())
            faults.push_back("an edge with a face on one side only (a face missing)");
    }
    return faults;
}

class PrimitiveMesh : public testing::TestWithParam<PrimitiveShape> {};

// Every shape: a closed list of triangles inside the unit cube, each facing the way its
// normals say (the lighting and any culling rely on it).
TEST_P(PrimitiveMesh, FitsTheUnitCubeWithTrianglesFacingTheirNormals) {
    const Mesh mesh = Mesh::primitive(GetParam());
    ASSERT_FALSE(mesh.indices.empty());
    ASSERT_EQ(mesh.indices.size() % 3, 0u);
    glm::vec3 low(1), high(-1);
    for (const auto& vertex : mesh.vertices) {
        EXPECT_NEAR(glm::length(vertex.normal), 1.0f, 1e-4f);
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
    }
    EXPECT_GE(low.x, -0.5f - 1e-5f);
    EXPECT_LE(high.x, 0.5f + 1e-5f);
    EXPECT_NEAR(high.x - low.x, 1.0f, 1e-4f);
    EXPECT_NEAR(high.z - low.z, 1.0f, 1e-4f);
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        ASSERT_LT(mesh.indices[i + 2], mesh.vertices.size());
        const auto& a = mesh.vertices[mesh.indices[i]];
        const auto& b = mesh.vertices[mesh.indices[i + 1]];
        const auto& c = mesh.vertices[mesh.indices[i + 2]];
        const glm::vec3 facing = glm::cross(b.position - a.position, c.position - a.position);
        if (glm::length(facing) < 1e-7f) continue;  // the sphere's poles
        EXPECT_GT(glm::dot(facing, a.normal + b.normal + c.normal), 0) << "triangle " << i / 3;
    }
}

// Normals point away from the centre, so lit faces are the outer ones.
TEST_P(PrimitiveMesh, NormalsPointOutwards) {
    const Mesh mesh = Mesh::primitive(GetParam());
    for (const auto& vertex : mesh.vertices)
        if (GetParam() != PrimitiveShape::Plane) EXPECT_GE(glm::dot(vertex.normal, vertex.position), 0);
        else EXPECT_EQ(vertex.normal, glm::vec3(0, 1, 0));
}

INSTANTIATE_TEST_SUITE_P(Shapes, PrimitiveMesh,
                         testing::Values(PrimitiveShape::Box, PrimitiveShape::Cylinder, PrimitiveShape::Sphere,
                                         PrimitiveShape::Plane));

// The check itself: a box with its top left out, and one with its top drawn twice.
TEST(ClosedMesh, TheCheckFindsAFaceMissingAndAFaceDoubled) {
    Mesh missing = Mesh::primitive(PrimitiveShape::Box);
    // The box is six quads of two triangles; the fifth quad is its top.
    missing.indices.erase(missing.indices.begin() + 24, missing.indices.begin() + 30);
    EXPECT_FALSE(holesAndDoubles(missing).empty());
    Mesh doubled = Mesh::primitive(PrimitiveShape::Box);
    doubled.indices.insert(doubled.indices.end(), doubled.indices.begin() + 24, doubled.indices.begin() + 30);
    EXPECT_FALSE(holesAndDoubles(doubled).empty());
}

// The plane is a one-sided marker on the ground, open by design; every solid is closed.
TEST(ClosedMesh, EverySolidPrimitiveHasNoFaceMissingOrDoubled) {
    for (PrimitiveShape shape : {PrimitiveShape::Box, PrimitiveShape::Cylinder, PrimitiveShape::Sphere})
        EXPECT_EQ(holesAndDoubles(Mesh::primitive(shape)), std::vector<std::string>{}) << static_cast<int>(shape);
}

// A flat marker (the landing guide's ring) has no inside to close, like the plane.
bool isFlat(const Mesh& mesh) {
    return std::all_of(mesh.vertices.begin(), mesh.vertices.end(),
                       [&](const auto& vertex) { return vertex.position.y == mesh.vertices.front().position.y; });
}

// A model's parts are authored open where nobody looks (a fence's wire panel), so only the
// meshes the game makes in code are held to being closed.
bool placedByModel(const platform::SceneObject& object) {
    for (const platform::Transform* at = &object.transform(); at; at = at->parent())
        if (at->sceneObject().getComponent<platform::ModelRenderer>()) return true;
    return false;
}

// Meshes made in code for the shipped levels (the structures' chunks) are closed too.
TEST(ClosedMesh, EveryShippedLevelsGeneratedMeshIsClosed) {
    testing_support::TestWorld world;
    ASSERT_TRUE(testing_support::loadShippedLevels(world)) << testing::PrintToString(world.errors());
    // Each level makes its chunks when it first wakes.
    for (platform::Transform* level : world.find("Levels")->transform().children())
        level->sceneObject().setActive(true);
    world.step();
    std::set<const Mesh*> meshes;
    world.forEachObject([&](platform::SceneObject& object) {
        for (const auto* renderer : object.getComponents<platform::MeshRenderer>())
            if (renderer->generated && !isFlat(*renderer->generated) && !placedByModel(object))
                meshes.insert(renderer->generated.get());
        return true;
    });
    EXPECT_FALSE(meshes.empty()) << "level 5's building is made of generated chunks";
    for (const Mesh* mesh : meshes) EXPECT_EQ(holesAndDoubles(*mesh), std::vector<std::string>{});
}

}  // namespace
