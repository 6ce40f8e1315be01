/*
 * Lists the renderer's sprite and tint with the type builder, each under its own field name.
 */
#include "platform/frontend/visual/SpriteRenderer.h"

#include "platform/core/scene/FieldCodec.h"
#include "platform/frontend/visual/Sprite.h"

namespace platform {

void SpriteRenderer::describe(TypeBuilder<SpriteRenderer>& type) {
    type.field("sprite", &SpriteRenderer::sprite).field("color", &SpriteRenderer::color);
}

}  // namespace platform
