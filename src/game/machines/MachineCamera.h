#pragma once

#include <optional>

#include <glm/glm.hpp>

#include "platform/core/engine/Behaviour.h"
#include "platform/core/engine/Object.h"
#include "platform/core/engine/Transform.h"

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
//
// With a `workArea` the camera looks at that place instead of following the machine, from its
// own heading: a crane slewing under it does not swing the world round. A `cab` adds a second
// view from the driver's seat toward the machine's focus; `btn_View` switches between them.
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
    // The fixed view: the place looked at (its heading is the view's), metres and degrees.
    platform::Handle<platform::Transform> workArea;
    float areaDistance = 30;
    float areaPitch = 40;
    // A seat that moves with the machine; optional.
    platform::Handle<platform::Transform> cab;

    static void describe(platform::TypeBuilder<MachineCamera>& type);

    void onFrame() override;
    void btn_View();
    bool inCab() const { return inCab_ && cab; }

private:
    struct Pose {
        glm::vec3 place;
        glm::vec3 look;
    };
    Pose orbit(glm::vec3 centre, float heading, float pitch, float distance) const;
    Pose cabPose(const platform::Transform& focus) const;

    void readPlayer(float dt);
    void readDrags();
    void turnBy(glm::vec2 pixels);

    bool placed_ = false;
    bool inCab_ = false;
    float yaw_ = 0;
    float tilt_ = 0;
    float zoom_ = 1;
    std::optional<glm::vec2> dragFrom_;
    // A finger after the first that went down on open ground, and where it was last frame.
    std::optional<long long> finger_;
    glm::vec2 fingerFrom_{0};
};

}  // namespace game
