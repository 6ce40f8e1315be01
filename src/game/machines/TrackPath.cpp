/*
 * Rebuilds the whole rotation each frame from the direction to the target, with no easing and no
 * state kept between frames, so target must be set before the first one.
 */
#include "game/machines/TrackPath.h"

#include "platform/core/engine/Euler.h"
#include "platform/core/scene/FieldCodec.h"
#include "platform/core/engine/TypeRegistry.h"

namespace game {

void TrackPath::describe(platform::TypeBuilder<TrackPath>& type) { type.field("target", &TrackPath::target); }

void TrackPath::onFrame() {
    platform::Transform& own = transform();
    own.setRotation(platform::lookRotation(target->position() - own.position(), {0, 1, 0}));
}

}  // namespace game
