#pragma once

#include <limits>
#include <memory>
#include <optional>

#include <glm/glm.hpp>

#include "platform/core/engine/EngineSystem.h"
#include "platform/services/physics/Ray.h"

namespace platform {

class Engine;
class SceneObject;

class CharacterController;
class Collider;
class RigidBody;
namespace detail {
class PhysicsWorld;
}

struct RaycastHit {
    glm::vec3 point{0};
    glm::vec3 normal{0};
    float distance = 0;
    Collider* collider = nullptr;
    // The collider's own object.
    SceneObject* object = nullptr;
};

// Where a swept shape stopped: the fraction of the motion travelled and the surface normal.
struct SweepHit {
    float fraction = 1;
    glm::vec3 normal{0};
};

// The physics world. Every fixed step (physicsStep, after the behaviours' onPhysicsStep):
//   1. kinematic bodies and colliders whose transforms (or a parent's) moved take their poses
//      and scales, and those whose settings changed take them; a dynamic body whose transform
//      was set since the last step is moved there. Nothing else is visited.
//   2. one world step of exactly the fixed step
//   3. dynamic bodies write their poses back to their transforms
//   4. pairs that began to overlap in this step get onTriggerEnter (either side a trigger) or
//      onCollisionEnter (both solid, one side a dynamic body, or a kinematic body or character
//      running into a collider with kinematicContacts) on every enabled behaviour of
//      both objects, and of the objects of the bodies carrying them.
// A pair enters once until it separates. A collider that leaves the world (disabled, its
// object inactive, destroyed) forgets its pairs. Triggers and moving objects pair with
// everything; two static colliders never do.
class Physics final : public EngineSystem {
public:
    static constexpr float noLimit = std::numeric_limits<float>::infinity();

    explicit Physics(Engine& engine);
    ~Physics() override;

    glm::vec3 gravity() const;
    void setGravity(glm::vec3 gravity);

    void physicsStep(double deltaSeconds) override;

    // The nearest solid collider along the ray (triggers are left out), as of the last step.
    // A zero direction or a negative distance hits nothing.
    std::optional<RaycastHit> raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance = noLimit) const;
    std::optional<RaycastHit> raycast(const Ray& ray, float maxDistance = noLimit) const;

    // Used by the physics components as they join and leave the world.
    void add(Collider& collider);
    void remove(Collider& collider);
    void add(RigidBody& body);
    void remove(RigidBody& body);
    glm::vec3 velocity(const RigidBody& body) const;
    void setVelocity(RigidBody& body, glm::vec3 velocity);
    // A collider's shape or trigger flag, or a body's settings, changed.
    void changed(const Collider& collider);
    void changed(const RigidBody& body);
    // The first solid collider the character's shape meets when moved by `motion` from
    // `position` (its object's world position), ignoring surfaces it moves away from.
    std::optional<SweepHit> sweep(const CharacterController& character, glm::vec3 position, glm::vec3 motion) const;
    // True when the collider, where its transform is now (not as of the last step), cuts more
    // than 5 mm into a solid static collider outside its own object and children; colliders
    // with kinematicContacts, there to be struck, are left out. How a mover that is not pushed
    // by forces keeps out of walls, the ground and other machines.
    bool intrudes(const Collider& collider) const;

private:
    void dispatchEnters();

    Engine& engine_;
    std::unique_ptr<detail::PhysicsWorld> world_;
};

}  // namespace platform
