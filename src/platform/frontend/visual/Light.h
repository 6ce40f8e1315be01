#pragma once

#include "platform/frontend/visual/Drawable.h"
#include "platform/core/engine/Color.h"

namespace platform {

template <class T>
class TypeBuilder;

// The sun: a directional light shining along its transform's forward axis. The renderer uses
// the first active, enabled one; without one the scene gets a default sun from above.
class Light : public Drawable<Light> {
public:
    Color color;
    float intensity = 1;
    // The share of light that reaches faces turned away from the sun.
    float ambient = 0.35f;

    static void describe(TypeBuilder<Light>& type);
};

}  // namespace platform
