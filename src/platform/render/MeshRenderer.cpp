/*
 * Registers the shape and the material as describable fields; `generated` is not among them.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/render/Material.h"
#include "platform/scene/FieldCodec.h"

namespace platform {

void MeshRenderer::describe(TypeBuilder<MeshRenderer>& type) {
    type.field("mesh", &MeshRenderer::mesh).field("material", &MeshRenderer::material);
}

}  // namespace platform
