/*
 * Passes straight on to the level scene, first setting the clock to 1 because a paused level can
 * be left with time stopped.
 */
#include "game/flow/LoadingScene.h"

#include "platform/core/Engine.h"
#include "platform/device/Device.h"
#include "platform/scene/SceneManager.h"

namespace game {

void LoadingScene::onFirstFrame() {
    clock().setTimeScale(1);
    platform::Device& device = engine().device();
    device.setActivityIndicatorStyle(platform::ActivityIndicatorStyle::Large);
    device.startActivityIndicator();
    engine().scenes().loadScene("GamePlay");
}

}  // namespace game
