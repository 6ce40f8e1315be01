#pragma once

#include <memory>

#include "platform/core/engine/Behaviour.h"
#include "platform/frontend/render/Mesh.h"

namespace platform {

struct Material;
template <class T>
class TypeBuilder;

// Draws a primitive shape, or a mesh made in code, with the object's transform. Without a
// material it draws plain grey; the renderer reads the material every frame, so a swap shows
// at once.
class MeshRenderer : public Behaviour {
public:
    PrimitiveShape mesh = PrimitiveShape::Box;
    std::shared_ptr<Material> material;
    // Drawn instead of `mesh` when set (generated geometry such as a structure's chunks). Its
    // contents must not change once drawn: the renderer uploads each mesh once.
    std::shared_ptr<const Mesh> generated;

    // This renderer's own material, copied from the shared one (or a plain white one) the
    // first time it is asked for, so a change to it shows on this object only.
    Material& ownMaterial();

    static void describe(TypeBuilder<MeshRenderer>& type);

private:
    // Null until ownMaterial(); a material swapped in since is shared again.
    std::weak_ptr<Material> own_;
};

}  // namespace platform
