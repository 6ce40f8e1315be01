#pragma once

#include <optional>

#include <glm/glm.hpp>

#include "platform/core/engine/Behaviour.h"

namespace platform {
template <class T>
class TypeBuilder;
}

namespace game {

// The play camera: follows the machine that holds the controls (MachineControls), from that
// machine's view, and glides over when the controls change hands. The player may turn it
// around the machine and tilt it a little ("CameraYaw", "CameraPitch": the right stick, or
// I/J/K/L; a drag of the mouse, the first finger or a second one that starts on open ground,
// not on a control) and zoom with the mouse wheel. While no machine holds the controls it stays where it is, so cut-scene and
// fixed cameras keep their own poses.
class MachineCamera : public platform::Behaviour {
public:
    // How quickly the camera closes on its place, per second.
    float follow = 4;
    // Degrees per second at full deflection, and per pixel dragged.
    float turnSpeed = 90;
    float dragDegreesPerPixel = 0.3f;
    // How far the player may turn and tilt away from the machine's view, in degrees.
    float maxTilt = 20;
    // The closest and farthest zoom, as factors of the machine's view distance.
    float minZoom = 0.6f;
    float maxZoom = 1.6f;

    static void describe(platform::TypeBuilder<MachineCamera>& type);

    void onFrame() override;

private:
    void readPlayer(float dt);
    void readDrags();
    void turnBy(glm::vec2 pixels);

    bool placed_ = false;
    float yaw_ = 0;
    float tilt_ = 0;
    float zoom_ = 1;
    std::optional<glm::vec2> dragFrom_;
    // A finger after the first that went down on open ground, and where it was last frame.
    std::optional<long long> finger_;
    glm::vec2 fingerFrom_{0};
};

}  // namespace game
