/*
 * Polls four configurable keys each frame and sets the game clock's time scale to the value paired
 * with the key found down.
 */
#include "game/flow/KeyPressPaused.h"

#include "platform/core/engine/SceneObject.h"
#include "platform/core/time/GameClock.h"
#include "platform/services/input/Input.h"
#include "platform/core/scene/FieldCodec.h"

namespace game {

void KeyPressPaused::describe(platform::TypeBuilder<KeyPressPaused>& type) {
    type.field("motionSlow0", &KeyPressPaused::motionSlow0)
        .field("motionSlow1", &KeyPressPaused::motionSlow1)
        .field("motionMedium", &KeyPressPaused::motionMedium)
        .field("motionFast", &KeyPressPaused::motionFast);
}

// Runs at time scale 0 too, so the normal-speed key also ends a freeze.
void KeyPressPaused::onFrame() {
    const struct {
        int key;
        float timeScale;
    } speeds[] = {{motionSlow0, 0.0f}, {motionSlow1, 0.05f}, {motionMedium, 0.3f}, {motionFast, 1.0f}};
    const platform::Input& input = system<platform::Input>();
    // Table order decides when several keys are down together: motionSlow0 with motionFast gives
    // 0, as the loop returns at the first match. With none down, the scale stays as it was.
    for (const auto& speed : speeds) {
        if (input.keyDown(speed.key)) {
            clock().setTimeScale(speed.timeScale);
            return;
        }
    }
}

}  // namespace game
