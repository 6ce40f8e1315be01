/*
 * Waits in a routine rather than blocking, so frames go on until the scene "MainMenu" is loaded.
 */
#include "game/flow/SplashScene.h"

#include "platform/core/Engine.h"
#include "platform/scene/SceneManager.h"

namespace game {

void SplashScene::onFirstFrame() { startRoutine(lateStart()); }

platform::Routine SplashScene::lateStart() {
    co_await platform::waitSeconds(3);
    engine().scenes().loadScene("MainMenu");
}

}  // namespace game
