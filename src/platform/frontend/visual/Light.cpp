#include "platform/frontend/visual/Light.h"

#include "platform/core/scene/FieldCodec.h"
#include "platform/frontend/visual/RenderWorld.h"

namespace platform {

void Light::onEnable() {
    if (RenderWorld* world = RenderWorld::current()) world->add(*this);
}

void Light::onDisable() {
    if (RenderWorld* world = RenderWorld::current()) world->remove(*this);
}

void Light::describe(TypeBuilder<Light>& type) {
    type.field("color", &Light::color).field("intensity", &Light::intensity).field("ambient", &Light::ambient);
}

}  // namespace platform
