/*
 * Describes the light's colour, intensity and ambient share as named fields for scene data.
 */
#include "platform/frontend/visual/Light.h"

#include "platform/core/scene/FieldCodec.h"

namespace platform {

void Light::describe(TypeBuilder<Light>& type) {
    type.field("color", &Light::color).field("intensity", &Light::intensity).field("ambient", &Light::ambient);
}

}  // namespace platform
