#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "platform/frontend/visual/Mesh.h"

namespace platform {

// A box cut into a grid of chunks whose shared corners are moved at random, so the pieces look
// broken rather than laid. Neighbours share their corners and split each shared face along the
// same diagonal, so the chunks fill the box exactly; corners on the box's faces move only along
// them, so its outside stays flat. The box stands on y = 0, centred on x and z.
class ChunkLattice {
public:
    // The largest move of a shared corner along each axis, as a share of the cell: beyond it
    // a chunk could fold over itself.
    static constexpr float maximumJitter = 0.4f;

    // `counts` at least 1 on each axis; `jitter` from 0 to maximumJitter (the caller checks).
    ChunkLattice(glm::vec3 size, glm::ivec3 counts, float jitter, std::uint32_t seed);

    glm::ivec3 counts() const { return counts_; }
    glm::vec3 cellSize() const { return cell_; }
    // Where the cell would sit without jitter: the chunk's own origin.
    glm::vec3 cellCentre(glm::ivec3 cell) const;
    // The cell's eight corners in the box's space, corner c at offsets (c & 1, c >> 1 & 1, c >> 2 & 1).
    std::array<glm::vec3, 8> corners(glm::ivec3 cell) const;
    // The chunk's surface around its cell centre, flat-shaded, counter-clockwise from outside;
    // uvs follow the box's space in metres, so a texture runs on across neighbours.
    Mesh mesh(glm::ivec3 cell) const;

private:
    size_t cornerIndex(glm::ivec3 corner) const;

    glm::vec3 size_;
    glm::ivec3 counts_;
    glm::vec3 cell_;
    std::vector<glm::vec3> points_;  // (counts + 1) per axis
};

}  // namespace platform
