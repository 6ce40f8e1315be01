#pragma once

#include <memory>

#include "platform/frontend/visual/Drawable.h"
#include "platform/core/engine/Color.h"

namespace platform {

class Sprite;
template <class T>
class TypeBuilder;

// A sprite tinted by `color` on a one-metre square in the object's local XY plane, scaled by
// the transform; a ground marker lies flat with a rotation of 90 degrees about X. Drawn after
// the solid meshes, blended, so its transparent parts show the ground.
class SpriteRenderer : public Drawable<SpriteRenderer> {
public:
    std::shared_ptr<Sprite> sprite;
    Color color;

    static void describe(TypeBuilder<SpriteRenderer>& type);
};

}  // namespace platform
