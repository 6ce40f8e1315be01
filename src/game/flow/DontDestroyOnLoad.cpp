#include "game/flow/DontDestroyOnLoad.h"

#include "platform/core/engine/Engine.h"

namespace game {

bool DontDestroyOnLoad::created = false;

void DontDestroyOnLoad::describe(platform::TypeBuilder<DontDestroyOnLoad>& type) {
    type.classState([] { created = false; });
}

void DontDestroyOnLoad::onCreate() {
    log().info("Dont destroy : " + sceneObject().name());
    if (!created) {
        engine().dontDestroyOnLoad(sceneObject());
        created = true;
    } else {
        engine().destroy(sceneObject());
    }
}

}  // namespace game
