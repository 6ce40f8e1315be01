/*
 * Turns its object by the same step every frame without using frame time, so whoever sets
 * turnSpeed must supply the angle for one frame, as VehicleDriver does from the distance
 * travelled.
 */
#include "game/machines/WheelMover.h"

#include "platform/core/engine/Transform.h"
#include "platform/core/scene/FieldCodec.h"
#include "platform/core/engine/TypeRegistry.h"

namespace game {

void WheelMover::describe(platform::TypeBuilder<WheelMover>& type) {
    type.field("turnSpeed", &WheelMover::turnSpeed)
        .field("X", &WheelMover::X)
        .field("Y", &WheelMover::Y)
        .field("Z", &WheelMover::Z)
        .field("direction", &WheelMover::direction);
}

void WheelMover::onFrame() {
    // A direction of -1 reverses the spin, and other values scale it too: 0.5 with a turnSpeed of
    // 10 gives 5 degrees.
    const float degrees = direction * turnSpeed;
    platform::Transform& own = transform();
    if (X) own.rotate({1, 0, 0}, degrees);
    if (Y) own.rotate({0, 1, 0}, degrees);
    if (Z) own.rotate({0, 0, 1}, degrees);
}

}  // namespace game
