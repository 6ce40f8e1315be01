#pragma once

#include <glm/glm.hpp>
#include <memory>

#include "game/machines/MotorSound.h"

#include "platform/core/engine/Behaviour.h"
#include "platform/core/engine/Object.h"
#include "platform/core/engine/Transform.h"

namespace platform {
template <class T>
class TypeBuilder;
}

namespace game {

// The excavator's four joints, each turned a fixed step per physics step while its axis is at
// full deflection, between limits given in (-180, 180]. The boom hands over to the arm at its
// limit. A step that would put the bucket, the arm or the body into the ground, a wall or a
// machine is not taken. Its hydraulics sound while any joint moves.
class ExcavatorControl : public platform::Behaviour {
public:
    platform::Handle<platform::Transform> body;
    platform::Handle<platform::Transform> lBow;
    platform::Handle<platform::Transform> arm;
    platform::Handle<platform::Transform> hand;
    float minBody = 0;
    float maxBody = 0;
    float minLBow = 0;
    float maxLBow = 0;
    float minArm = 0;
    float maxArm = 0;
    float minHand = 0;
    float maxHand = 0;
    int StateBody = 0;
    int StateLBow = 0;
    int StateArm = 0;
    int StateHand = 0;
    platform::Handle<platform::Transform> projector;
    platform::Handle<platform::Transform> pos;
    glm::vec3 value{0};
    glm::vec3 bodyvalue{0};
    // The library's "hydraulics" when none is given.
    std::shared_ptr<platform::AudioClip> hydraulicsClip;

    static void describe(platform::TypeBuilder<ExcavatorControl>& type);

    void onFirstFrame() override;
    void onPhysicsStep() override;

private:
    struct Limits {
        float min;
        float max;
    };
    enum class Step { Idle, Moved, AtLimit, Blocked };
    // Turns `joint` by `step` toward the commanded limit unless it is already past it, or the
    // step would put a collider at or below it into something solid.
    Step drive(platform::Transform& joint, int eulerAxis, int command, Limits limits, glm::vec3 step);
    bool intrudes(const platform::Transform& part) const;

    float angle = 0;
    MotorSound hydraulics;
};

}  // namespace game
