#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/engine/Behaviour.h"
#include "platform/core/engine/Object.h"
#include "platform/frontend/fracture/SupportGraph.h"

namespace platform {

class StructureChunk;
struct Material;
template <class T>
class TypeBuilder;

// A structure of chunks that come loose when hit hard enough. Its chunks are its children with
// a StructureChunk; with `counts` set it first makes them itself: a box of `size` (standing on
// its origin) cut into counts.x × counts.y × counts.z chunks with jittered corners, each drawn
// with `material`, a box collider, a disabled rigid body and a StructureChunk. Chunks that
// share a face hold each other; a chunk that no longer reaches an anchored one through
// standing chunks comes loose at the next physics step (a support check).
class ChunkedStructure : public Behaviour {
public:
    static constexpr int maximumChunks = 4096;
    // Between neighbouring colliders, so standing chunks never press on a loose one.
    static constexpr float colliderGap = 0.01f;

    glm::vec3 size{3, 3, 3};
    // Whole numbers; all 0: the chunks are in the scene data already.
    glm::vec3 counts{0};
    // How far shared corners move, as a share of a cell (0 to ChunkLattice::maximumJitter).
    float jitter = 0.25f;
    int seed = 1;
    std::shared_ptr<Material> material;
    // Newtons, for every generated chunk.
    float forceThreshold = 1000;
    // Kilograms for the whole generated structure, shared equally.
    float mass = 1000;
    // The bottom layer of generated chunks holds the structure to the ground.
    bool anchorBottom = true;

    const std::vector<Handle<StructureChunk>>& chunks() const { return chunks_; }
    // Every chunk whose centre lies within `radius` of `point` (world space) is asked to
    // detach and pushed away from the point, if `force` (newtons, over one physics step) beats
    // its threshold.
    void impact(glm::vec3 point, float radius, float force);
    // Every chunk is asked to detach.
    void collapse();

    void onCreate() override;
    void onPhysicsStep() override;

    static void describe(TypeBuilder<ChunkedStructure>& type);

private:
    friend class StructureChunk;
    void chunkCameLoose() { supportChanged_ = true; }
    bool generationValid();
    void generate();
    void gatherChunks();
    void checkSupport();

    std::vector<Handle<StructureChunk>> chunks_;
    SupportGraph graph_;
    bool supportChanged_ = false;
};

}  // namespace platform
