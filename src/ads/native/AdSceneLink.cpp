/*
 * Loads the scene named in sceneName when btnOpenScene is called; describe publishes both by name,
 * for scene data and button bindings.
 */
#include "ads/native/AdSceneLink.h"

#include "platform/core/engine/SceneObject.h"
#include "platform/core/scene/FieldCodec.h"
#include "platform/core/scene/SceneManager.h"

namespace ads {

void AdSceneLink::btnOpenScene() { scenes().loadScene(sceneName); }

void AdSceneLink::describe(platform::TypeBuilder<AdSceneLink>& type) {
    type.field("sceneName", &AdSceneLink::sceneName).method("btnOpenScene", &AdSceneLink::btnOpenScene);
}

}  // namespace ads
