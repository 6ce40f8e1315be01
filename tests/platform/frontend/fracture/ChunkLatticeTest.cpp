/*
 * Checks the geometry chunks are cut from and the graph that tells which of them still stand, with
 * no engine or physics running. The lattice tests add up chunk volumes and compare corners between
 * seeds. The graph test starts from plain boxes and asks, for several sets of standing ones, which
 * have lost their way to an anchor.
 */
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "platform/frontend/fracture/ChunkLattice.h"
#include "platform/frontend/fracture/SupportGraph.h"

using namespace platform;

namespace {

// Signed volume of a closed mesh, by tetrahedra from the origin: negative or cracked chunks
// would not add up to the box.
float volumeOf(const Mesh& mesh, glm::vec3 offset) {
    float volume = 0;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const glm::vec3 a = mesh.vertices[mesh.indices[i]].position + offset;
        const glm::vec3 b = mesh.vertices[mesh.indices[i + 1]].position + offset;
        const glm::vec3 c = mesh.vertices[mesh.indices[i + 2]].position + offset;
        // Each triangle adds the signed tetrahedron it spans with the origin; for outward-wound
        // faces of a closed mesh the parts outside cancel, leaving the enclosed volume.
        volume += glm::dot(a, glm::cross(b, c)) / 6;
    }
    return volume;
}

TEST(ChunkLattice, JitteredChunksFillTheBoxWithoutGapsOrOverlapsAndKeepItsFacesFlat) {
    const glm::vec3 size(3, 4, 2);
    for (const float jitter : {0.0f, 0.25f, ChunkLattice::maximumJitter}) {
        SCOPED_TRACE(jitter);
        const ChunkLattice lattice(size, {3, 4, 2}, jitter, 11);
        float total = 0;
        for (int z = 0; z < 2; ++z)
            for (int y = 0; y < 4; ++y)
                for (int x = 0; x < 3; ++x) {
                    const glm::ivec3 cell(x, y, z);
                    const Mesh mesh = lattice.mesh(cell);
                    const float volume = volumeOf(mesh, lattice.cellCentre(cell));
                    EXPECT_GT(volume, 0.2f) << "chunk " << x << y << z << " folded";
                    total += volume;
                    for (const Vertex& vertex : mesh.vertices) {
                        const glm::vec3 p = vertex.position + lattice.cellCentre(cell);
                        EXPECT_TRUE(p.x >= -1.5f - 1e-4f && p.x <= 1.5f + 1e-4f && p.y >= -1e-4f && p.y <= 4 + 1e-4f &&
                                    p.z >= -1 - 1e-4f && p.z <= 1 + 1e-4f);
                    }
                }
        // The volumes must come to 3 x 4 x 2 = 24 at each jitter, as what one chunk loses at a
        // shifted corner its neighbours gain.
        EXPECT_NEAR(total, size.x * size.y * size.z, 1e-3f);
    }
}

TEST(ChunkLattice, TheSameSeedGivesTheSameChunksAndAnotherSeedOthers) {
    const auto cornerOf = [](int seed) { return ChunkLattice({2, 2, 2}, {2, 2, 2}, 0.3f, seed).corners({0, 0, 0})[7]; };
    EXPECT_EQ(cornerOf(5), cornerOf(5));
    EXPECT_NE(cornerOf(5), cornerOf(6));
    // Without jitter corner 7 of the first cell is the box's middle, (0, 1, 0), since the box is
    // centred in x and z and rises from y = 0.
    EXPECT_NE(cornerOf(5), glm::vec3(0, 1, 0)) << "the shared inner corner moved";
}

TEST(SupportGraph, LinksFaceNeighboursOnlyAndHoldsWhatReachesAStandingAnchor) {
    // A row of three on the ground and one above the first, plus one touching the row's end
    // only at an edge.
    const std::vector<SupportGraph::Box> boxes{{{0, 0, 0}, {1, 1, 1}}, {{1, 0, 0}, {2, 1, 1}}, {{2, 0, 0}, {3, 1, 1}},
                                               {{0, 1, 0}, {1, 2, 1}}, {{3, 1, 0}, {4, 2, 1}}};
    const SupportGraph graph = SupportGraph::fromBoxes(boxes, {true, false, false, false, false});
    EXPECT_EQ(graph.neighbours(2), std::vector<size_t>{1});
    EXPECT_EQ(graph.unsupported({true, true, true, true, true}), std::vector<size_t>{4});
    // Box 1 is gone, which cuts box 2 off from the anchor, while box 3 rests on box 0. Box 4 is
    // gone as well and is not listed.
    EXPECT_EQ(graph.unsupported({true, false, true, true, false}), std::vector<size_t>{2});
    EXPECT_EQ(graph.unsupported({false, true, true, true, false}), (std::vector<size_t>{1, 2, 3})) << "the anchor is gone";
}

}  // namespace
