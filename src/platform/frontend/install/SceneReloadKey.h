#pragma once

#include <optional>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/engine/EngineSystem.h"

namespace platform {

class Engine;

// In a development build, F5 loads the current scene again from its file and puts the main
// camera back where it was, so a level can be shaped by editing its file while the game runs.
// Added after the scene manager, so the camera is put back once the new scene is live.
class SceneReloadKey final : public EngineSystem {
public:
    explicit SceneReloadKey(Engine& engine) : engine_(engine) {}

    void beginFrame() override;
    void lateWork() override;

private:
    struct Pose {
        glm::vec3 position;
        glm::quat rotation;
    };

    Engine& engine_;
    std::optional<Pose> cameraToRestore_;
};

}  // namespace platform
