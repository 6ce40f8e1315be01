#include "platform/frontend/visual/SpriteRenderer.h"

#include "platform/core/scene/FieldCodec.h"
#include "platform/frontend/visual/RenderWorld.h"
#include "platform/frontend/visual/Sprite.h"

namespace platform {

void SpriteRenderer::onEnable() {
    if (RenderWorld* world = RenderWorld::current()) world->add(*this);
}

void SpriteRenderer::onDisable() {
    if (RenderWorld* world = RenderWorld::current()) world->remove(*this);
}

void SpriteRenderer::describe(TypeBuilder<SpriteRenderer>& type) {
    type.field("sprite", &SpriteRenderer::sprite).field("color", &SpriteRenderer::color);
}

}  // namespace platform
