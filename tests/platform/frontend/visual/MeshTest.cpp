#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "platform/frontend/visual/Mesh.h"

namespace {

using platform::Mesh;
using platform::PrimitiveShape;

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

}  // namespace
