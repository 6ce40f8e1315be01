/*
 * Builds a model's node tree as scene objects when the component is created. The shared model
 * comes from the library, each node's path is gathered, and children the scene data already
 * supplied are checked against those paths before anything is placed. A depth-first walk then
 * reuses or creates an object per node, and the set of objects already taken keeps two nodes from
 * landing on one.
 */
#include "platform/frontend/visual/ModelRenderer.h"

#include <map>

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

// Every node's path below the placed object ("Body/Bed"), by name.
void collectNodePaths(const Model& model, int index, const std::string& above,
                      std::multimap<std::string, std::string>& paths) {
    const Model::Node& node = model.nodes[static_cast<size_t>(index)];
    const std::string path = above.empty() ? node.name : above + "/" + node.name;
    // A multimap, because names may repeat: wheels under two axles give "Wheel" both "Front/Wheel"
    // and "Rear/Wheel".
    paths.emplace(node.name, path);
    for (int child : node.children) collectNodePaths(model, child, path, paths);
}

// Scene data that gives a node's object must give it where the model has the node, or the
// behaviours on it would drive an object the model never moves.
void checkGivenChildren(const Model& model, const Transform& at, const std::string& above,
                        const std::multimap<std::string, std::string>& nodePaths) {
    for (const Transform* child : at.children()) {
        const std::string& name = child->sceneObject().name();
        const std::string path = above.empty() ? name : above + "/" + name;
        const auto [first, last] = nodePaths.equal_range(name);
        // A name no node has passes here, since the child is simply something extra. Otherwise one
        // of that name's paths must match: with the node at "Body/Bed", a given "Bed" directly on
        // the object has path "Bed" and is refused.
        bool placedHere = first == last;
        for (auto node = first; node != last; ++node) placedHere = placedHere || node->second == path;
        if (!placedHere)
            throw ModelError(model.file + ": scene data gives \"" + path + "\", but the model's node \"" + name +
                             "\" is at \"" + first->second + "\"");
        // Extra children are descended into as well, so a "Bed" under an unknown "Rack" is still
        // caught as "Rack/Bed".
        checkGivenChildren(model, *child, path, nodePaths);
    }
}

}  // namespace

void ModelRenderer::onCreate() {
    const auto library = engine().assets().find<ModelLibrary>(ModelLibrary::AssetName);
    if (!library) throw ModelError("model \"" + model + "\": the game has no model library");
    const auto loaded = library->load(model);
    std::multimap<std::string, std::string> nodePaths;
    for (int root : loaded->roots) collectNodePaths(*loaded, root, "", nodePaths);
    // Runs before the first place call, so a mismatch throws with no node object created.
    checkGivenChildren(*loaded, transform(), "", nodePaths);
    std::set<const SceneObject*> placed;
    for (int root : loaded->roots) place(*loaded, root, transform(), placed);
}

void ModelRenderer::place(const Model& loaded, int index, Transform& parent, std::set<const SceneObject*>& placed) {
    const Model::Node& node = loaded.nodes[static_cast<size_t>(index)];
    SceneObject* object = unusedChild(parent, node.name, placed);
    if (!object) object = &engine().createObject(node.name, &parent);
    // Marked for created objects too, or a second sibling of the same name would find the first
    // one's object and overwrite its pose.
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
