/*
 * Turns a box description into separate chunk objects, then tracks which of them still stand. On
 * creation it checks the settings, generates the chunks as children and gathers the children into
 * a handle list and a support graph that share one index order. Impacts and collapses ask chunks
 * to detach; a chunk that comes loose sets a flag back here, and the next physics step answers it
 * by asking the chunks left without support to detach too.
 */
#include "platform/frontend/fracture/ChunkedStructure.h"

#include <cmath>
#include <string>

#include "platform/core/engine/Engine.h"
#include "platform/core/engine/RequireComponent.h"
#include "platform/frontend/fracture/ChunkLattice.h"
#include "platform/frontend/fracture/StructureChunk.h"
#include "platform/services/physics/BoxCollider.h"
#include "platform/services/physics/RigidBody.h"
#include "platform/frontend/visual/Material.h"
#include "platform/frontend/visual/MeshRenderer.h"
#include "platform/core/scene/FieldCodec.h"

namespace platform {
namespace {

std::string vectorText(glm::vec3 v) {
    return "[" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + "]";
}

// Capping each axis keeps the later product and the cast to int in range; NaN fails the
// comparisons and is refused.
bool wholeCount(float count) { return count >= 1 && count <= ChunkedStructure::maximumChunks && std::floor(count) == count; }

}  // namespace

void ChunkedStructure::describe(TypeBuilder<ChunkedStructure>& type) {
    type.field("size", &ChunkedStructure::size)
        .field("counts", &ChunkedStructure::counts)
        .field("jitter", &ChunkedStructure::jitter)
        .field("seed", &ChunkedStructure::seed)
        .field("material", &ChunkedStructure::material)
        .field("forceThreshold", &ChunkedStructure::forceThreshold)
        .field("mass", &ChunkedStructure::mass)
        .field("anchorBottom", &ChunkedStructure::anchorBottom)
        .method("collapse", &ChunkedStructure::collapse);
}

void ChunkedStructure::onCreate() {
    // One non-zero axis is enough to ask for generation, so counts of (4, 0, 4) are reported as an
    // error rather than taken as "already placed". Gathering runs either way and picks up chunks
    // that are already children.
    if (counts != glm::vec3(0) && generationValid()) generate();
    gatherChunks();
}

bool ChunkedStructure::generationValid() {
    const std::string where = "ChunkedStructure on \"" + sceneObject().path() + "\": ";
    // The axes are tested one by one and then as a product: 16 x 16 x 16 = 4096 passes, 17 x 16 x
    // 16 = 4352 does not.
    if (!wholeCount(counts.x) || !wholeCount(counts.y) || !wholeCount(counts.z) ||
        counts.x * counts.y * counts.z > maximumChunks) {
        log().error(where + "counts must be whole numbers of at least 1 and at most " + std::to_string(maximumChunks) +
                    " chunks in all (or all 0 for chunks placed in the scene), not " + vectorText(counts) +
                    "; no chunks made");
        return false;
    }
    // Written as a negated test so that NaN fails too; the sum is finite only if no axis is
    // infinite.
    if (!(size.x > 0 && size.y > 0 && size.z > 0 && std::isfinite(size.x + size.y + size.z))) {
        log().error(where + "size must be positive on every axis, not " + vectorText(size) + "; no chunks made");
        return false;
    }
    if (!(mass > 0) || !std::isfinite(mass)) {
        log().error(where + "mass must be positive, not " + std::to_string(mass) + "; no chunks made");
        return false;
    }
    // Unlike the checks above, a bad jitter is repaired and generation goes on: 0.7 becomes 0.4,
    // while -0.1 and NaN become 0.
    if (!(jitter >= 0 && jitter <= ChunkLattice::maximumJitter)) {
        const float clamped = jitter > ChunkLattice::maximumJitter ? ChunkLattice::maximumJitter : 0.0f;
        log().error(where + "jitter must be from 0 to " + std::to_string(ChunkLattice::maximumJitter) + ", not " +
                    std::to_string(jitter) + "; using " + std::to_string(clamped));
        jitter = clamped;
    }
    return true;
}

void ChunkedStructure::generate() {
    const glm::ivec3 cells(counts);
    const ChunkLattice lattice(size, cells, jitter, static_cast<std::uint32_t>(seed));
    // An equal share whatever the jitter did to the shape: 1000 kg over 4 x 4 x 4 chunks gives
    // 15.625 kg each.
    const float chunkMass = mass / static_cast<float>(cells.x * cells.y * cells.z);
    for (int z = 0; z < cells.z; ++z)
        for (int y = 0; y < cells.y; ++y)
            for (int x = 0; x < cells.x; ++x) {
                const glm::ivec3 cell(x, y, z);
                // Parented to this transform, which is where gatherChunks() looks for chunks
                // afterwards.
                SceneObject& piece = engine().createObject(
                    "Chunk_" + std::to_string(x) + "_" + std::to_string(y) + "_" + std::to_string(z), &transform());
                // Put together inactive, so the body is never in the world before it is loose.
                piece.setActive(false);
                piece.transform().setLocalPosition(lattice.cellCentre(cell));
                auto& renderer = piece.addComponent<MeshRenderer>();
                renderer.generated = std::make_shared<const Mesh>(lattice.mesh(cell));
                renderer.material = material;
                auto& collider = piece.addComponent<BoxCollider>();
                // The collider follows the unjittered cell, not the mesh. A 1 m cell gets 0.99 m;
                // below 0.02 m the half-cell floor takes over, so the size never reaches zero. The
                // gap must stay under SupportGraph::touchTolerance, or neighbours would no longer
                // count as touching.
                collider.setSize(glm::max(lattice.cellSize() - colliderGap, lattice.cellSize() * 0.5f));
                collider.kinematicContacts = true;
                auto& body = piece.addComponent<RigidBody>();
                body.setMass(chunkMass);
                // Stays disabled until StructureChunk::comeLoose() enables it.
                body.setEnabled(false);
                auto& chunk = piece.addComponent<StructureChunk>();
                chunk.anchored = anchorBottom && y == 0;
                chunk.mass = chunkMass;
                chunk.forceThreshold = forceThreshold;
                piece.setActive(true);
            }
}

// Boxes, anchor flags and chunks_ grow together, so index i means the same chunk in the graph and
// in chunks_; checkSupport() relies on that. Children without a StructureChunk are skipped before
// any of the three grows.
void ChunkedStructure::gatherChunks() {
    std::vector<SupportGraph::Box> boxes;
    std::vector<bool> anchored;
    for (Transform* child : transform().children()) {
        auto* chunk = child->sceneObject().getComponent<StructureChunk>();
        if (!chunk) continue;
        const auto& collider = requireComponent<BoxCollider>(child->sceneObject(), "BoxCollider");
        // In the structure's space: chunks are its direct children, unturned.
        const glm::vec3 scale = child->localScale();
        const glm::vec3 centre = child->localPosition() + collider.center() * scale;
        // A mirrored (negative) scale would otherwise swap the box's min and max.
        const glm::vec3 half = glm::abs(collider.size() * scale) * 0.5f;
        boxes.push_back({centre - half, centre + half});
        anchored.push_back(chunk->anchored);
        chunk->structure_ = this;
        chunks_.emplace_back(chunk);
    }
    graph_ = SupportGraph::fromBoxes(boxes, std::move(anchored));
}

void ChunkedStructure::onPhysicsStep() {
    if (supportChanged_) checkSupport();
}

void ChunkedStructure::checkSupport() {
    // Cleared before the detach requests below, because chunks coming loose set it again; that
    // leads to one more check at the next step.
    supportChanged_ = false;
    std::vector<bool> standing(chunks_.size());
    for (size_t i = 0; i < chunks_.size(); ++i) {
        const StructureChunk* chunk = chunks_[i].get();
        // Destroyed, loose and inactive chunks hold nothing up, but keep their index.
        standing[i] = chunk && !chunk->loose() && chunk->sceneObject().activeInHierarchy();
    }
    for (size_t fallen : graph_.unsupported(standing))
        if (StructureChunk* chunk = chunks_[fallen].get()) chunk->requestDetach();
}

void ChunkedStructure::impact(glm::vec3 point, float radius, float force) {
    // Force times one fixed step: 5000 N over 0.02 s is 100 newton-seconds.
    const glm::vec3 impulse(force * static_cast<float>(GameClock::fixedDeltaTime));
    for (const Handle<StructureChunk>& handle : chunks_) {
        StructureChunk* chunk = handle.get();
        // A force equal to the threshold is not enough. Loose chunks are not skipped, so debris is
        // pushed and counted again.
        if (!chunk || !chunk->sceneObject().activeInHierarchy() || !(force > chunk->forceThreshold)) continue;
        const glm::vec3 away = chunk->transform().position() - point;
        const float distance = glm::length(away);
        if (!(distance <= radius)) continue;
        // A chunk right at the point has no direction away from it; it is pushed up instead of
        // dividing by zero.
        const glm::vec3 direction = distance > 1e-6f ? away / distance : glm::vec3(0, 1, 0);
        chunk->requestDetach(direction * impulse);
    }
}

void ChunkedStructure::collapse() {
    for (const Handle<StructureChunk>& handle : chunks_)
        if (StructureChunk* chunk = handle.get(); chunk && chunk->sceneObject().activeInHierarchy()) chunk->requestDetach();
}

}  // namespace platform
