/*
 * Caches a mesh renderer's world matrix and gives it a private material on request. While watched,
 * a move of the transform sets moved_ and tells the RenderWorld, and the next worldMatrix() call
 * works the matrix out again.
 */
#include "platform/frontend/visual/MeshRenderer.h"

#include "platform/frontend/visual/Material.h"
#include "platform/core/scene/FieldCodec.h"
#include "platform/frontend/visual/RenderWorld.h"
#include "platform/core/engine/Transform.h"

namespace platform {

struct MeshRenderer::MoveMark final : TransformWatcher {
    explicit MoveMark(MeshRenderer& owner) : owner(owner) {}
    void transformMoved() override {
        owner.moved_ = true;
        if (RenderWorld* world = RenderWorld::current()) world->meshMoved();
    }
    MeshRenderer& owner;
};

MeshRenderer::MeshRenderer() = default;

// Defined here because destroying mark_ needs the complete MoveMark.
MeshRenderer::~MeshRenderer() = default;

Material& MeshRenderer::ownMaterial() {
    // A material swapped in since the last call no longer matches own_, so it is copied in its
    // turn.
    if (!material || material != own_.lock()) {
        material = material ? std::make_shared<Material>(*material) : std::make_shared<Material>();
        own_ = material;
    }
    return *material;
}

const glm::mat4& MeshRenderer::worldMatrix() {
    // Without a watch nothing reports moves, so the cached matrix cannot be relied on.
    if (moved_ || !watching_) {
        worldMatrix_ = transform().localToWorldMatrix();
        moved_ = false;
    }
    return worldMatrix_;
}

// The watch ends here: onDisable runs before destruction, and a transform must keep no dead
// watcher.
void MeshRenderer::onDisable() {
    Drawable::onDisable();
    if (watching_) transform().unwatch(*mark_);
    watching_ = false;
}

void MeshRenderer::watchMoves() {
    if (watching_) return;
    if (!mark_) mark_ = std::make_unique<MoveMark>(*this);
    transform().watch(*mark_);
    watching_ = true;
    // The transform may have moved while unwatched.
    moved_ = true;
}

void MeshRenderer::describe(TypeBuilder<MeshRenderer>& type) {
    type.field("mesh", &MeshRenderer::mesh).field("material", &MeshRenderer::material);
}

}  // namespace platform
