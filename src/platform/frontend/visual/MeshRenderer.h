#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "platform/frontend/visual/Drawable.h"
#include "platform/frontend/visual/Mesh.h"

namespace platform {

struct Material;
template <class T>
class TypeBuilder;

// Draws a primitive shape, or a mesh made in code, with the object's transform. Without a
// material it draws plain grey; the renderer reads the material every frame, so a swap shows
// at once.
class MeshRenderer : public Drawable<MeshRenderer> {
public:
    MeshRenderer();
    ~MeshRenderer() override;

    PrimitiveShape mesh = PrimitiveShape::Box;
    std::shared_ptr<Material> material;
    // Drawn instead of `mesh` when set (generated geometry such as a structure's chunks). Its
    // contents must not change once drawn: the renderer uploads each mesh once.
    std::shared_ptr<const Mesh> generated;

    // This renderer's own material, copied from the shared one (or a plain white one) the
    // first time it is asked for, so a change to it shows on this object only.
    Material& ownMaterial();

    // The transform's local-to-world matrix. While a back end tracks moves
    // (RenderWorld::trackMoves) it is worked out again only after the transform or a parent
    // moved, so a still level costs no matrices.
    const glm::mat4& worldMatrix();

    void onDisable() override;

    static void describe(TypeBuilder<MeshRenderer>& type);

private:
    friend class RenderWorld;

    // Made when moves are first tracked: headless runs never need one.
    struct MoveMark;
    void watchMoves();

    std::unique_ptr<MoveMark> mark_;
    bool watching_ = false;
    bool moved_ = true;
    glm::mat4 worldMatrix_{1};
    // Null until ownMaterial(); a material swapped in since is shared again.
    std::weak_ptr<Material> own_;
};

}  // namespace platform
