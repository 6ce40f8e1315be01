#include "game/flow/StayAwake.h"

#include "platform/core/engine/Engine.h"
#include "platform/services/device/Device.h"

namespace game {

bool StayAwake::created = false;

void StayAwake::describe(platform::TypeBuilder<StayAwake>& type) {
    type.classState([] { created = false; });
}

void StayAwake::onCreate() {
    if (!created) {
        engine().dontDestroyOnLoad(sceneObject());
        created = true;
    } else {
        engine().destroy(sceneObject());
    }
    engine().device().setSleepTimeout(platform::Device::NeverSleep);
}

}  // namespace game
