#include "game/flow/LoadingScene.h"

#include "platform/core/engine/Engine.h"
#include "platform/services/device/Device.h"
#include "platform/core/scene/SceneManager.h"

namespace game {

void LoadingScene::onFirstFrame() {
    clock().setTimeScale(1);
    platform::Device& device = engine().device();
    device.setActivityIndicatorStyle(platform::ActivityIndicatorStyle::Large);
    device.startActivityIndicator();
    engine().scenes().loadScene("GamePlay");
}

}  // namespace game
