/*
 * Waits three seconds in a routine started on the first frame, then loads the "MainMenu" scene.
 */
#include "game/flow/SplashScene.h"

#include "platform/core/engine/SceneObject.h"
#include "platform/core/scene/SceneManager.h"

namespace game {

void SplashScene::onFirstFrame() { startRoutine(lateStart()); }

platform::Routine SplashScene::lateStart() {
    co_await platform::waitSeconds(3);
    scenes().loadScene("MainMenu");
}

}  // namespace game
