#include "platform/frontend/fracture/ChunkLattice.h"

#include <algorithm>
#include <random>

namespace platform {
namespace {

// Each face's corners, counter-clockwise seen from outside.
constexpr std::array<std::array<int, 4>, 6> Faces{{
    {0, 4, 6, 2},  // -x
    {1, 3, 7, 5},  // +x
    {0, 1, 5, 4},  // -y
    {2, 6, 7, 3},  // +y
    {0, 2, 3, 1},  // -z
    {4, 5, 7, 6},  // +z
}};
// The two axes a face of that axis spans, for its uvs.
constexpr std::array<glm::ivec2, 3> FaceAxes{{{2, 1}, {0, 2}, {0, 1}}};

glm::ivec3 offsetOf(int corner) { return {corner & 1, corner >> 1 & 1, corner >> 2 & 1}; }

// From the engine's mt19937 rather than a distribution, whose results differ between
// standard libraries: the same seed gives the same building on every platform.
float unitRandom(std::mt19937& random) { return static_cast<float>(random() >> 8) * (1.0f / 16777216.0f); }

}  // namespace

ChunkLattice::ChunkLattice(glm::vec3 size, glm::ivec3 counts, float jitter, std::uint32_t seed)
    : size_(size), counts_(counts), cell_(size / glm::vec3(counts)) {
    std::mt19937 random(seed);
    const glm::vec3 origin(-size.x / 2, 0, -size.z / 2);
    points_.resize(static_cast<size_t>((counts.x + 1) * (counts.y + 1) * (counts.z + 1)));
    for (int z = 0; z <= counts.z; ++z)
        for (int y = 0; y <= counts.y; ++y)
            for (int x = 0; x <= counts.x; ++x) {
                const glm::ivec3 at(x, y, z);
                glm::vec3 point = origin + glm::vec3(at) * cell_;
                for (int axis = 0; axis < 3; ++axis) {
                    const float move = (unitRandom(random) * 2 - 1) * jitter * cell_[axis];
                    // Corners on the box's faces keep to them.
                    if (at[axis] > 0 && at[axis] < counts[axis]) point[axis] += move;
                }
                points_[cornerIndex(at)] = point;
            }
}

size_t ChunkLattice::cornerIndex(glm::ivec3 corner) const {
    return static_cast<size_t>((corner.z * (counts_.y + 1) + corner.y) * (counts_.x + 1) + corner.x);
}

glm::vec3 ChunkLattice::cellCentre(glm::ivec3 cell) const {
    return glm::vec3(-size_.x / 2, 0, -size_.z / 2) + (glm::vec3(cell) + 0.5f) * cell_;
}

std::array<glm::vec3, 8> ChunkLattice::corners(glm::ivec3 cell) const {
    std::array<glm::vec3, 8> found;
    for (int corner = 0; corner < 8; ++corner) found[static_cast<size_t>(corner)] = points_[cornerIndex(cell + offsetOf(corner))];
    return found;
}

Mesh ChunkLattice::mesh(glm::ivec3 cell) const {
    const std::array<glm::vec3, 8> points = corners(cell);
    const glm::vec3 centre = cellCentre(cell);
    Mesh mesh;
    for (size_t face = 0; face < Faces.size(); ++face) {
        const std::array<int, 4>& quad = Faces[face];
        std::array<size_t, 4> ids;
        for (size_t i = 0; i < 4; ++i) ids[i] = cornerIndex(cell + offsetOf(quad[i]));
        // Split along the diagonal through the lowest shared corner: the neighbour across
        // this face sees the same four corners and cuts the same way, leaving no crack.
        const size_t lowest = static_cast<size_t>(std::min_element(ids.begin(), ids.end()) - ids.begin());
        const size_t first = lowest % 2;
        const std::array<std::array<size_t, 3>, 2> triangles{{{first, first + 1, (first + 2) % 4},
                                                                {first, (first + 2) % 4, (first + 3) % 4}}};
        const glm::ivec2 uvAxes = FaceAxes[face / 2];
        for (const auto& triangle : triangles) {
            const glm::vec3 a = points[static_cast<size_t>(quad[triangle[0]])];
            const glm::vec3 b = points[static_cast<size_t>(quad[triangle[1]])];
            const glm::vec3 c = points[static_cast<size_t>(quad[triangle[2]])];
            const glm::vec3 normal = glm::normalize(glm::cross(b - a, c - a));
            for (const glm::vec3& point : {a, b, c}) {
                mesh.indices.push_back(static_cast<std::uint32_t>(mesh.vertices.size()));
                mesh.vertices.push_back({point - centre, normal, {point[uvAxes.x], point[uvAxes.y]}});
            }
        }
    }
    return mesh;
}

}  // namespace platform
