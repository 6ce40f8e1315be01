/*
 * Keeps its own copy of the angles, taken once on the first frame, and writes all three back each
 * frame, so rotation applied elsewhere is overwritten.
 */
#include "game/machines/Rotate.h"

#include "platform/core/engine/Transform.h"
#include "platform/core/time/GameClock.h"

namespace game {
namespace {

constexpr float degreesPerSecond = 100;

}  // namespace

void Rotate::onFirstFrame() { angle = transform().eulerAngles(); }

void Rotate::onFrame() {
    // Scaling by frame time keeps the rate independent of frame rate: a 0.02 s frame adds 2
    // degrees.
    angle.y += degreesPerSecond * clock().deltaTime();
    transform().setEulerAngles(angle);
}

}  // namespace game
