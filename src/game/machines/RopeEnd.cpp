#include "game/machines/RopeEnd.h"

#include "platform/scene/FieldCodec.h"
#include "platform/core/TypeRegistry.h"

namespace game {

void RopeEnd::describe(platform::TypeBuilder<RopeEnd>& type) {
    type.field("rope", &RopeEnd::rope).field("gap", &RopeEnd::gap);
}

void RopeEnd::onFrame() { transform().setPosition(rope->transformPoint({0, -1, 0}) - glm::vec3(0, gap, 0)); }

}  // namespace game
