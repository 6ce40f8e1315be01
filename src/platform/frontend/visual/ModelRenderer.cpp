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

// Each child is one node only: siblings of one name get an object each.
SceneObject* unusedChild(const Transform& parent, const std::string& name, const std::set<const SceneObject*>& placed) {
    for (Transform* child : parent.children())
        if (child->sceneObject().name() == name && !placed.contains(&child->sceneObject())) return &child->sceneObject();
    return nullptr;
}

}  // namespace

void ModelRenderer::onCreate() {
    const auto library = engine().assets().find<ModelLibrary>(ModelLibrary::AssetName);
    if (!library) throw ModelError("model \"" + model + "\": the game has no model library");
    const auto loaded = library->load(model);
    std::set<const SceneObject*> placed;
    for (int root : loaded->roots) place(*loaded, root, transform(), placed);
}

void ModelRenderer::place(const Model& loaded, int index, Transform& parent, std::set<const SceneObject*>& placed) {
    const Model::Node& node = loaded.nodes[static_cast<size_t>(index)];
    SceneObject* object = unusedChild(parent, node.name, placed);
    if (!object) object = &engine().createObject(node.name, &parent);
    placed.insert(object);
    Transform& pose = object->transform();
    pose.setLocalPosition(node.position);
    pose.setLocalRotation(node.rotation);
    pose.setLocalScale(node.scale);
    for (const Model::Part& part : node.parts) {
        auto& renderer = object->addComponent<MeshRenderer>();
        renderer.generated = part.mesh;
        renderer.material = part.material;
    }
    for (int child : node.children) place(loaded, child, pose, placed);
}

void ModelRenderer::describe(TypeBuilder<ModelRenderer>& type) { type.field("model", &ModelRenderer::model); }

}  // namespace platform
