#pragma once

#include <memory>

#include "platform/core/Behaviour.h"
#include "platform/render/Mesh.h"

namespace platform {

struct Material;
template <class T>
class TypeBuilder;

// Draws a primitive shape with the object's transform. Without a material it draws plain
// grey; the renderer reads the material every frame, so a swap shows at once.
class MeshRenderer : public Behaviour {
public:
    PrimitiveShape mesh = PrimitiveShape::Box;
    std::shared_ptr<Material> material;

    static void describe(TypeBuilder<MeshRenderer>& type);
};

}  // namespace platform
