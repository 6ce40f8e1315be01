/*
 * Keeps the first object to run onCreate across scene loads and destroys later ones, told apart by
 * one static flag; each of them turns screen sleep off.
 */
#include "game/flow/StayAwake.h"

#include "platform/core/engine/SceneObject.h"
#include "platform/services/device/Device.h"

namespace game {

bool StayAwake::created = false;

void StayAwake::describe(platform::TypeBuilder<StayAwake>& type) {
    type.classState([] { created = false; });
}

void StayAwake::onCreate() {
    if (!created) {
        dontDestroyOnLoad(sceneObject());
        created = true;
    } else {
        destroy(sceneObject());
    }
    device().setSleepTimeout(platform::Device::NeverSleep);
}

}  // namespace game
