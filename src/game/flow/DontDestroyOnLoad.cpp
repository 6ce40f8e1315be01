/*
 * Keeps the first object created with this behaviour across scene loads and destroys the object of
 * each later one.
 */
#include "game/flow/DontDestroyOnLoad.h"

#include "platform/core/engine/Log.h"
#include "platform/core/engine/SceneObject.h"



namespace game {

bool DontDestroyOnLoad::created = false;

void DontDestroyOnLoad::describe(platform::TypeBuilder<DontDestroyOnLoad>& type) {
    // Nothing else here clears the flag, not even the kept object's end.
    type.classState([] { created = false; });
}

void DontDestroyOnLoad::onCreate() {
    log().info("Dont destroy : " + sceneObject().name());
    if (!created) {
        dontDestroyOnLoad(sceneObject());
        created = true;
    } else {
        destroy(sceneObject());
    }
}

}  // namespace game
