#pragma once

#include <vector>

#include <glm/glm.hpp>

namespace platform {

class Collider;
class RigidBody;
class SceneObject;

struct ContactPoint {
    glm::vec3 point{0};
    // Points away from the other collider, toward the one receiving the call.
    glm::vec3 normal{0};
    // Negative: how deep the two overlap.
    float separation = 0;
};

// What onCollisionEnter receives about the other side of a new contact. Transient: valid only
// during the call, so keep handles, never references to it.
struct Collision {
    Collider& collider;
    // The other collider's own object.
    SceneObject& object;
    // The rigid body that carries the other collider, or nullptr.
    RigidBody* rigidbody;
    std::vector<ContactPoint> contacts;
    // The other side's velocity minus the receiver's at the first contact point, in metres per
    // second, as they met: dynamic bodies as they were before the step that joined them,
    // kinematic bodies as they moved in it. Static colliders and characters count as still.
    glm::vec3 relativeVelocity{0};
};

}  // namespace platform
