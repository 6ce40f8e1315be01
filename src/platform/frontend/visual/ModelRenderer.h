#pragma once

#include <set>
#include <string>

#include "platform/core/engine/Behaviour.h"

namespace platform {

struct Model;
class ModelLibrary;
class SceneObject;
class Transform;
template <class T>
class TypeBuilder;

// Places a model of the model library on its object: each node of the file becomes a child
// object of the node's name with the node's transform, drawn by mesh renderers, so behaviours
// reach the parts by path ("Truck/Bed"). A child that scene data already gives the object
// under a node's name is used as that node, keeping its components; the node's transform
// replaces the child's. Such a child must sit where the model has its node ("Body/Bed", not
// "Bed"), or placing fails naming both.
class ModelRenderer : public Behaviour {
public:
    // A path inside the model library's folder: "truck.glb".
    std::string model;

    void onCreate() override;

    static void describe(TypeBuilder<ModelRenderer>& type);

private:
    void place(const Model& model, int node, Transform& parent, std::set<const SceneObject*>& placed);
};

}  // namespace platform
