/*
 * Shows the device's large activity indicator and requests the "GamePlay" scene, all in the first
 * frame's call.
 */
#include "game/flow/LoadingScene.h"

#include "platform/core/engine/SceneObject.h"
#include "platform/core/time/GameClock.h"
#include "platform/services/device/Device.h"
#include "platform/core/scene/SceneManager.h"

namespace game {

void LoadingScene::onFirstFrame() {
    // Restores normal speed, whatever scale was set before.
    clock().setTimeScale(1);
    platform::Device& device = Behaviour::device();
    device.setActivityIndicatorStyle(platform::ActivityIndicatorStyle::Large);
    device.startActivityIndicator();
    scenes().loadScene("GamePlay");
}

}  // namespace game
