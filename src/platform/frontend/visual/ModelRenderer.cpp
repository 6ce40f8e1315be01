#include "platform/frontend/visual/ModelRenderer.h"

#include "platform/core/engine/Assets.h"
#include "platform/core/engine/Engine.h"
#include "platform/core/engine/SceneObject.h"
#include "platform/core/engine/Transform.h"
#include "platform/core/scene/FieldCodec.h"
#include "platform/frontend/visual/MeshRenderer.h"
#include "platform/frontend/visual/Model.h"
#include "platform/frontend/visual/ModelLibrary.h"

namespace platform {
namespace {

SceneObject* childNamed(const Transform& parent, const std::string& name) {
    for (Transform* child : parent.children())
        if (child->sceneObject().name() == name) return &child->sceneObject();
    return nullptr;
}

}  // namespace

void ModelRenderer::onCreate() {
    const auto library = engine().assets().find<ModelLibrary>(ModelLibrary::AssetName);
    if (!library) throw ModelError("model \"" + model + "\": the game has no model library");
    const auto loaded = library->load(model);
    for (int root : loaded->roots) place(*loaded, root, transform());
}

void ModelRenderer::place(const Model& loaded, int index, Transform& parent) {
    const Model::Node& node = loaded.nodes[static_cast<size_t>(index)];
    SceneObject* object = childNamed(parent, node.name);
    if (!object) object = &engine().createObject(node.name, &parent);
    Transform& placed = object->transform();
    placed.setLocalPosition(node.position);
    placed.setLocalRotation(node.rotation);
    placed.setLocalScale(node.scale);
    for (const Model::Part& part : node.parts) {
        auto& renderer = object->addComponent<MeshRenderer>();
        renderer.generated = part.mesh;
        renderer.material = part.material;
    }
    for (int child : node.children) place(loaded, child, placed);
}

void ModelRenderer::describe(TypeBuilder<ModelRenderer>& type) { type.field("model", &ModelRenderer::model); }

}  // namespace platform
