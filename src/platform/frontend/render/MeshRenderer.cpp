/*
 * Gives a renderer its own material on demand and describes its `mesh` and `material` fields.
 */
#include "platform/frontend/render/MeshRenderer.h"

#include "platform/frontend/render/Material.h"
#include "platform/core/scene/FieldCodec.h"

namespace platform {

Material& MeshRenderer::ownMaterial() {
    // The null test is needed because an unset `own_` would equal a null material. A material
    // swapped in since the last copy differs from `own_` and is copied afresh.
    if (!material || material != own_.lock()) {
        material = material ? std::make_shared<Material>(*material) : std::make_shared<Material>();
        own_ = material;
    }
    return *material;
}

void MeshRenderer::describe(TypeBuilder<MeshRenderer>& type) {
    type.field("mesh", &MeshRenderer::mesh).field("material", &MeshRenderer::material);
}

}  // namespace platform
