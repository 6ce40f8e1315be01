/*
 * Passes the scene name from the scene data to the scene manager when the registered button method
 * is called.
 */
#include "ads/native/AdSceneLink.h"

#include "platform/core/Engine.h"
#include "platform/scene/FieldCodec.h"
#include "platform/scene/SceneManager.h"

namespace ads {

void AdSceneLink::btnOpenScene() { engine().scenes().loadScene(sceneName); }

void AdSceneLink::describe(platform::TypeBuilder<AdSceneLink>& type) {
    type.field("sceneName", &AdSceneLink::sceneName).method("btnOpenScene", &AdSceneLink::btnOpenScene);
}

}  // namespace ads
