/*
 * Binds the names "sprite" and "color" to the component's two data members through the type
 * builder.
 */
#include "platform/render/SpriteRenderer.h"

#include "platform/scene/FieldCodec.h"
#include "platform/ui/Sprite.h"

namespace platform {

void SpriteRenderer::describe(TypeBuilder<SpriteRenderer>& type) {
    type.field("sprite", &SpriteRenderer::sprite).field("color", &SpriteRenderer::color);
}

}  // namespace platform
