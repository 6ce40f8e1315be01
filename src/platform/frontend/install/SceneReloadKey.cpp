/*
 * Reloads the active scene on a key press while keeping the player's view. beginFrame() saves the
 * main camera's pose and asks for the load; lateWork() gives the pose to whichever camera is main
 * by then. The optional pose is the only state passed between them.
 */
#include "platform/frontend/install/SceneReloadKey.h"

#include "platform/core/engine/Engine.h"
#include "platform/core/engine/Log.h"
#include "platform/core/engine/Scene.h"
#include "platform/core/engine/Transform.h"
#include "platform/services/device/Device.h"
#include "platform/services/input/Input.h"
#include "platform/services/input/KeyCode.h"
#include "platform/frontend/visual/Camera.h"
#include "platform/core/scene/SceneManager.h"

namespace platform {

void SceneReloadKey::beginFrame() {
    if (!engine_.device().isDevelopmentBuild() || !engine_.system<Input>().keyDown(KeyCode::F5)) return;
    const std::string& name = engine_.activeScene().name();
    engine_.log().info("reloading scene \"" + name + "\" from its file");
    // Without a main camera no pose is saved, and the reloaded camera stays where its file puts
    // it.
    if (const Camera* camera = Camera::main(engine_))
        cameraToRestore_ = Pose{camera->transform().position(), camera->transform().rotation()};
    engine_.scenes().loadScene(name);
}

void SceneReloadKey::lateWork() {
    if (!cameraToRestore_) return;
    if (Camera* camera = Camera::main(engine_)) {
        camera->transform().setPosition(cameraToRestore_->position);
        camera->transform().setRotation(cameraToRestore_->rotation);
    }
    // Cleared even when the new scene has no main camera, so an old pose cannot reach a later
    // scene.
    cameraToRestore_.reset();
}

}  // namespace platform
