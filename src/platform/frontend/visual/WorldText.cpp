#include "platform/frontend/visual/WorldText.h"

#include "platform/core/scene/FieldCodec.h"
#include "platform/frontend/visual/RenderWorld.h"

namespace platform {

void WorldText::onEnable() {
    if (RenderWorld* world = RenderWorld::current()) world->add(*this);
}

void WorldText::onDisable() {
    if (RenderWorld* world = RenderWorld::current()) world->remove(*this);
}

void WorldText::describe(TypeBuilder<WorldText>& type) {
    type.field("text", &WorldText::text)
        .field("color", &WorldText::color)
        .field("fontSize", &WorldText::fontSize)
        .field("lineHeight", &WorldText::lineHeight)
        .field("alignment", &WorldText::alignment);
}

}  // namespace platform
