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
};

}  // namespace platform
