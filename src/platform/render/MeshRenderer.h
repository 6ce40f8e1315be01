#pragma once

#include <memory>

#include "platform/core/Behaviour.h"
#include "platform/render/Mesh.h"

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

    static void describe(TypeBuilder<MeshRenderer>& type);
};

}  // namespace platform
