#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "platform/services/animation/AnimationClip.h"
#include "platform/core/engine/Behaviour.h"
#include "platform/core/engine/Object.h"
#include "platform/core/engine/Transform.h"

namespace platform {
class Animation;
class CharacterController;
template <class T>
class TypeBuilder;
}  // namespace platform

namespace game {

// A worker who walks after a target that comes within range and, once near it, stays idle
// for good.
class PlayerFollower : public platform::Behaviour {
public:
    platform::Handle<platform::CharacterController> controller;
    glm::vec3 moveDirection{0};
    float maxForwardSpeed = 6;
    float gravity = 20;
    std::shared_ptr<platform::AnimationClip> Idle;
    std::shared_ptr<platform::AnimationClip> Walk;
    platform::Handle<platform::Transform> targetPlayer;
    int followRange = 20;
    bool isNear = false;

    static void describe(platform::TypeBuilder<PlayerFollower>& type);

    void onFirstFrame() override;
    void onPhysicsStep() override;

private:
    void follow(glm::vec3 toTarget, float dt);
    void setClip(const std::shared_ptr<platform::AnimationClip>& clip);

    platform::Handle<platform::Animation> animation;
};

}  // namespace game
