#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

namespace platform {

// The shapes machines and buildings are made of; scene data names them ("mesh": "Cylinder").
// Each fits the unit cube centred on the origin; the plane lies in XZ facing +Y.
enum class PrimitiveShape { Box, Cylinder, Sphere, Plane };
std::span<const std::pair<PrimitiveShape, std::string_view>> enumEntries(PrimitiveShape);

struct Vertex {
    glm::vec3 position{0};
    glm::vec3 normal{0, 1, 0};
    glm::vec2 uv{0};
};

// Triangles in memory, counter-clockwise seen from outside, for the renderer to upload.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    // One a vertex when the model file has them, else none: xyz along +u, and the direction of
    // +v is w * cross(normal, tangent). For normal maps; the renderer does not use them yet.
    std::vector<glm::vec4> tangents;

    static Mesh primitive(PrimitiveShape shape);
};

}  // namespace platform
