#pragma once

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "platform/services/audio/AudioClip.h"
#include "platform/services/audio/AudioSource.h"
#include "platform/core/engine/Behaviour.h"
#include "platform/core/engine/Object.h"
#include "platform/core/engine/SceneObject.h"
#include "platform/core/engine/Transform.h"
#include "platform/core/time/Routine.h"

namespace platform {
template <class T>
class TypeBuilder;
}

namespace game {

// The tower crane: inertial slewing and trolley travel on full deflection of "MCLR" and
// "MCUD", a rope that grows or shrinks a step per frame, and three motor sounds.
class CraneControl_QR2 : public platform::Behaviour {
public:
    platform::Handle<platform::Transform> craneRotationObject;
    platform::Handle<platform::Transform> trollyObject;
    platform::Handle<platform::Transform> trollyInStop;
    platform::Handle<platform::Transform> trollyOutStop;
    float rotationAccel = 3;
    float maxRotationVelocity = 7;
    // Multiplies the speed on each undriven frame: the closer to 1, the longer the crane coasts.
    float rotationDampening = 0.985f;
    float trollyAccel = 3;
    // Scaled by a tenth before use, so 7 means 0.7 of the run per second and a full run takes at
    // least about 1.4 seconds.
    float maxTrollyVelocity = 7;
    float trollyDampening = 0.985f;
    std::shared_ptr<platform::AudioClip> clipRope;
    std::shared_ptr<platform::AudioClip> clipCrane;
    std::shared_ptr<platform::AudioClip> clipTrolly;
    bool enable = true;
    // Overwritten from the rope axis on each enabled frame, so a value set in the scene does not
    // last.
    float StateRope = 0;
    std::string ropecontroll;
    // This object is stretched through its local scale, while the lower-case rope below is only
    // moved to pos.
    platform::Handle<platform::SceneObject> Rope;
    glm::vec3 RopeExtension{0};
    platform::Handle<platform::Transform> rope;
    platform::Handle<platform::Transform> pos;
    platform::Handle<platform::Transform> projector;

    static void describe(platform::TypeBuilder<CraneControl_QR2>& type);

    void onFirstFrame() override;
    void onFrame() override;
    void onPhysicsStep() override;

    // Where `point`, carried by the trolley, comes to rest if both controls are let go now.
    glm::vec3 coastStop(glm::vec3 point) const;

private:
    platform::Routine lateStart();
    void moveRope();
    void slew(float dt);
    void driveTrolly(float dt);
    void playRopeSound();
    platform::Handle<platform::AudioSource> addSource(const std::shared_ptr<platform::AudioClip>& clip);

    float rotationVelocity = 0;
    float trollyVelocity = 0;
    float trollyPosition = 0.5f;
    // The last frame's time: released speeds fall once a frame, so the coast depends on it.
    float lastFrameTime_ = 0;
    platform::Handle<platform::AudioSource> srcRope;
    platform::Handle<platform::AudioSource> srcCrane;
    platform::Handle<platform::AudioSource> srcTrolly;
};

}  // namespace game
