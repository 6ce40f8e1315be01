/*
 * Builds the primitive shapes as vertices with normals and texture coordinates, plus triangle
 * indices. Each helper appends to the mesh and numbers its triangles from the vertex count it
 * found on entry, which lets the cylinder put two caps on its side wall. Round shapes repeat their
 * first column of vertices at the seam, so u can reach 1 there instead of running back to 0. Each
 * call to primitive() builds a new mesh.
 */
#include "platform/frontend/visual/Mesh.h"

#include <array>
#include <cmath>

#include <glm/gtc/constants.hpp>

namespace platform {
namespace {

// Enough segments to read as round at the sizes machines are seen.
constexpr int RoundSegments = 24;
constexpr int SphereRings = 12;

// The index the next vertex will get; read it before pushing the vertices that it should refer to.
std::uint32_t nextIndex(const Mesh& mesh) { return static_cast<std::uint32_t>(mesh.vertices.size()); }

// One flat quad: corner + u and v span it; its normal is u x v.
void addQuad(Mesh& mesh, glm::vec3 corner, glm::vec3 u, glm::vec3 v) {
    const std::uint32_t first = nextIndex(mesh);
    const glm::vec3 normal = glm::normalize(glm::cross(u, v));
    mesh.vertices.push_back({corner, normal, {0, 0}});
    mesh.vertices.push_back({corner + u, normal, {1, 0}});
    mesh.vertices.push_back({corner + u + v, normal, {1, 1}});
    mesh.vertices.push_back({corner + v, normal, {0, 1}});
    // Two triangles, 0-1-2 and 0-2-3, both counter-clockwise seen from the side the normal points
    // to.
    mesh.indices.insert(mesh.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

Mesh box() {
    Mesh mesh;
    const float h = 0.5f;
    // For this face (1, 0, 0) x (0, 1, 0) = (0, 0, 1). Faces share no vertices, since each corner
    // needs a different normal per face: 24 vertices and 36 indices in total.
    addQuad(mesh, {-h, -h, h}, {1, 0, 0}, {0, 1, 0});    // +Z
    addQuad(mesh, {h, -h, -h}, {-1, 0, 0}, {0, 1, 0});   // -Z
    addQuad(mesh, {h, -h, h}, {0, 0, -1}, {0, 1, 0});    // +X
    addQuad(mesh, {-h, -h, -h}, {0, 0, 1}, {0, 1, 0});   // -X
    addQuad(mesh, {-h, h, h}, {1, 0, 0}, {0, 0, -1});    // +Y
    addQuad(mesh, {-h, -h, -h}, {1, 0, 0}, {0, 0, 1});   // -Y
    return mesh;
}

Mesh plane() {
    Mesh mesh;
    addQuad(mesh, {-0.5f, 0, 0.5f}, {1, 0, 0}, {0, 0, -1});
    return mesh;
}

// Angle 0 lies on +Z and a quarter turn on +X, so growing angles run counter-clockwise seen from
// above.
glm::vec3 around(float angle, float radius, float y) { return {radius * std::sin(angle), y, radius * std::cos(angle)}; }

// A flat disc at height y facing up or down.
void addCap(Mesh& mesh, float y, bool up) {
    const std::uint32_t centre = nextIndex(mesh);
    const glm::vec3 normal{0, up ? 1 : -1, 0};
    mesh.vertices.push_back({{0, y, 0}, normal, {0.5f, 0.5f}});
    // The closing `<=` gives 25 rim vertices for 24 segments; the last sits on the first.
    for (int i = 0; i <= RoundSegments; ++i) {
        const float angle = glm::two_pi<float>() * static_cast<float>(i) / RoundSegments;
        const glm::vec3 at = around(angle, 0.5f, y);
        mesh.vertices.push_back({at, normal, {at.x + 0.5f, at.z + 0.5f}});
    }
    // Rim vertices start at centre + 1, so the last triangle uses 24 and 25. The downward cap
    // swaps the two to keep its winding counter-clockwise from below.
    for (std::uint32_t i = 1; i <= RoundSegments; ++i)
        if (up) mesh.indices.insert(mesh.indices.end(), {centre, centre + i, centre + i + 1});
        else mesh.indices.insert(mesh.indices.end(), {centre, centre + i + 1, centre + i});
}

Mesh cylinder() {
    Mesh mesh;
    for (int i = 0; i <= RoundSegments; ++i) {
        const float share = static_cast<float>(i) / RoundSegments;
        const float angle = glm::two_pi<float>() * share;
        // The side's normals have no y part. The caps add their own rim vertices, which keeps the
        // edge between them sharp.
        const glm::vec3 normal = around(angle, 1, 0);
        mesh.vertices.push_back({around(angle, 0.5f, -0.5f), normal, {share, 0}});
        mesh.vertices.push_back({around(angle, 0.5f, 0.5f), normal, {share, 1}});
    }
    for (std::uint32_t i = 0; i < RoundSegments; ++i) {
        // Vertices come in bottom-top pairs, so segment 0 uses 0, 2, 3 and 0, 3, 1.
        const std::uint32_t bottom = 2 * i, top = bottom + 1, nextBottom = bottom + 2, nextTop = bottom + 3;
        mesh.indices.insert(mesh.indices.end(), {bottom, nextBottom, nextTop, bottom, nextTop, top});
    }
    addCap(mesh, 0.5f, true);
    addCap(mesh, -0.5f, false);
    return mesh;
}

Mesh sphere() {
    Mesh mesh;
    for (int ring = 0; ring <= SphereRings; ++ring) {
        // Ring 0 is the bottom pole and ring 12 the top, so v grows upwards.
        const float v = static_cast<float>(ring) / SphereRings;
        const float polar = glm::pi<float>() * v;
        for (int i = 0; i <= RoundSegments; ++i) {
            const float u = static_cast<float>(i) / RoundSegments;
            const glm::vec3 normal = around(glm::two_pi<float>() * u, std::sin(polar), -std::cos(polar));
            mesh.vertices.push_back({normal * 0.5f, normal, {u, v}});
        }
    }
    // Vertices per ring, seam included: ring 1 with i = 2 gives a = 27 and b = 52.
    const std::uint32_t row = RoundSegments + 1;
    for (std::uint32_t ring = 0; ring < SphereRings; ++ring)
        for (std::uint32_t i = 0; i < RoundSegments; ++i) {
            // Next to a pole one of the two triangles shrinks to practically no area; it is kept
            // so that each ring is built alike.
            const std::uint32_t a = ring * row + i, b = a + row;
            mesh.indices.insert(mesh.indices.end(), {a, a + 1, b + 1, a, b + 1, b});
        }
    return mesh;
}

}  // namespace

std::span<const std::pair<PrimitiveShape, std::string_view>> enumEntries(PrimitiveShape) {
    using enum PrimitiveShape;
    // Static, because the returned span only points at the array.
    static constexpr std::array<std::pair<PrimitiveShape, std::string_view>, 4> entries{{
        {Box, "Box"}, {Cylinder, "Cylinder"}, {Sphere, "Sphere"}, {Plane, "Plane"}}};
    return entries;
}

Mesh Mesh::primitive(PrimitiveShape shape) {
    switch (shape) {
        case PrimitiveShape::Box: return box();
        case PrimitiveShape::Cylinder: return cylinder();
        case PrimitiveShape::Sphere: return sphere();
        case PrimitiveShape::Plane: break;
    }
    // Also the result for a value outside the enum.
    return plane();
}

}  // namespace platform
