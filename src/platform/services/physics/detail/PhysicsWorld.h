#pragma once

// Internal to the physics system: the only header that shows Bullet types.

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include <BulletCollision/CollisionDispatch/btSimulationIslandManager.h>
#include <btBulletDynamicsCommon.h>
#include <glm/glm.hpp>

#include "platform/core/engine/Object.h"
#include "platform/core/engine/SlotList.h"
#include "platform/core/engine/Transform.h"
#include "platform/services/physics/Collider.h"
#include "platform/services/physics/Collision.h"
#include "platform/services/physics/Physics.h"
#include "platform/services/physics/detail/ContactTracker.h"
#include "platform/services/physics/detail/Pose.h"

namespace platform {
class Log;
class RigidBody;
}

namespace platform::detail {

struct BodyEntry;
class PhysicsWorld;

// What a Bullet object's user pointer points at: a collider, or a body whose compound
// holds colliders by child index.
struct Occupant {
    virtual ~Occupant() = default;
    virtual ColliderEntry* colliderAt(int childIndex) = 0;
};

// Watches its transform: only entries whose transform, a parent's, or whose own settings
// changed are synced at the next step.
struct ColliderEntry final : Occupant, TransformWatcher {
    PhysicsWorld* world = nullptr;
    Collider* collider = nullptr;
    Transform* transform = nullptr;  // the collider's
    std::uint32_t id = 0;
    size_t slot = 0;
    size_t pendingSlot = unlistedSlot;
    bool character = false;  // always a moving object of its own
    std::vector<const Transform*> chain;
    BodyEntry* owner = nullptr;
    size_t ownerLink = 0;  // where the owner's transform sits in chain

    // What is in the world now.
    bool placed = false;
    ColliderShape shape;
    bool trigger = false;
    Pose pose;  // world, or relative to the owner inside its compound
    std::unique_ptr<btCollisionShape> btShape;
    std::unique_ptr<btCollisionObject> object;  // standalone only
    int childIndex = -1;                         // in the owner's compound

    ColliderEntry* colliderAt(int) override { return this; }
    void transformMoved() override;
    bool inCompound() const { return childIndex >= 0; }
};

struct BodySettings {
    float mass = 1;
    bool kinematic = false;
    bool gravity = true;
    glm::bvec3 freezePosition{false};
    glm::bvec3 freezeRotation{false};
    bool operator==(const BodySettings&) const = default;
};

struct BodyEntry final : Occupant, TransformWatcher {
    PhysicsWorld* world = nullptr;
    RigidBody* body = nullptr;
    size_t slot = 0;
    size_t pendingSlot = unlistedSlot;
    size_t reshapeSlot = unlistedSlot;  // listed while its compound waits for a refresh
    BodySettings settings;
    float requestedMass = 1;  // before the clamp, so a bad value is reported once
    Pose pose;                // world pose last taken from or written to the transform
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btDefaultMotionState> motion;
    std::unique_ptr<btRigidBody> rigid;
    std::vector<ColliderEntry*> solids;   // by compound child index
    std::vector<ColliderEntry*> carried;  // every collider it owns
    bool emptyInWorld = true;
    // Taken before each step: what a contact of the step reports for a dynamic body.
    btVector3 linearBefore{0, 0, 0};
    btVector3 angularBefore{0, 0, 0};

    ColliderEntry* colliderAt(int childIndex) override {
        return childIndex >= 0 && static_cast<size_t>(childIndex) < solids.size() ? solids[childIndex] : nullptr;
    }
    void transformMoved() override;
    bool dynamic() const { return !settings.kinematic; }
};

// A pair that began to touch in the last step.
struct ContactEvent {
    Handle<Collider> a;
    Handle<Collider> b;
    bool trigger = false;
    std::vector<ContactPoint> contacts;  // normals toward a
    glm::vec3 relativeVelocity{0};       // b's minus a's
};

// Bullet's island pass, over the bodies that can join an island instead of every collision
// object: static colliders and triggers never do, and a level may hold thousands of them.
class BodyIslands final : public btSimulationIslandManager {
public:
    // In the order of the world's object array, so islands come out exactly as Bullet's own.
    void useBodies(const btAlignedObjectArray<btRigidBody*>& nonStatic);
    void updateActivationState(btCollisionWorld* world, btDispatcher* dispatcher) override;
    void storeIslandActivationState(btCollisionWorld* world) override;

private:
    std::vector<btCollisionObject*> bodies_;
};

// Bullet's world, told which objects may move: its own step walks every collision object to
// save kinematic states and refresh bounds, though sleeping static colliders need neither.
class SteppedWorld final : public btDiscreteDynamicsWorld {
public:
    SteppedWorld(btDispatcher* dispatcher, btBroadphaseInterface* broadphase, btConstraintSolver* solver,
                 btCollisionConfiguration* configuration);

    // Standalone colliders that move (carried by a body, characters), and static ones woken
    // for one step; bodies Bullet lists itself.
    std::vector<btCollisionObject*> moving;
    std::vector<btCollisionObject*> woken;

    void saveKinematicState(btScalar timeStep) override;
    void updateAabbs() override;
    void calculateSimulationIslands() override;

private:
    BodyIslands islands_;
};

class PhysicsWorld {
public:
    explicit PhysicsWorld(Log& log);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    glm::vec3 gravity() const { return gravity_; }
    void setGravity(glm::vec3 gravity);

    void add(Collider& collider);
    void remove(Collider& collider);
    void add(RigidBody& body);
    void remove(RigidBody& body);
    glm::vec3 velocity(const RigidBody& body) const;
    void setVelocity(RigidBody& body, glm::vec3 velocity);
    // A collider's shape or trigger flag, or a body's settings, changed: synced at the next step.
    void changed(const Collider& collider);
    void changed(const RigidBody& body);
    void pend(ColliderEntry& entry) { pendingColliders_.add(entry); }
    void pend(BodyEntry& entry) { pendingBodies_.add(entry); }

    // Sync of what changed, one step of `seconds`, write-back; the pairs that entered are in
    // enters(). The engine's moved transforms must have been reported just before.
    void step(float seconds);
    std::vector<ContactEvent>& enters() { return enters_; }

    std::optional<RaycastHit> raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance) const;
    std::optional<SweepHit> sweep(const Collider& collider, glm::vec3 position, glm::vec3 motion) const;
    bool intrudes(const Collider& collider, float depth) const;

private:
    void syncBody(BodyEntry& body);
    void applySettings(BodyEntry& body, const BodySettings& settings);
    void syncCollider(ColliderEntry& entry);
    void resolveOwner(ColliderEntry& entry);
    void setOwner(ColliderEntry& entry, BodyEntry* owner);
    void place(ColliderEntry& entry);
    void unplace(ColliderEntry& entry);
    void reshape(BodyEntry& body) { reshapedBodies_.add(body); }
    void refreshBodyShape(BodyEntry& body);
    void listDynamic(BodyEntry& body);
    void unwatch(ColliderEntry& entry);
    void unwatch(BodyEntry& body);
    void setMass(BodyEntry& body);
    void addBodyToWorld(BodyEntry& body);
    void writeBack(BodyEntry& body);
    void collectEnters();
    Pose desiredPose(const ColliderEntry& entry) const;
    glm::vec3 velocityAt(const ColliderEntry& entry, const btVector3& point) const;
    bool wantsCompound(const ColliderEntry& entry) const;

    Log& log_;
    glm::vec3 gravity_{0, -9.81f, 0};
    std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btDbvtBroadphase> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<SteppedWorld> world_;

    std::vector<std::unique_ptr<ColliderEntry>> colliders_;
    std::vector<std::unique_ptr<BodyEntry>> bodies_;
    std::vector<BodyEntry*> dynamicBodies_;
    SlotList<ColliderEntry, &ColliderEntry::pendingSlot> pendingColliders_;
    SlotList<BodyEntry, &BodyEntry::pendingSlot> pendingBodies_;
    SlotList<BodyEntry, &BodyEntry::reshapeSlot> reshapedBodies_;
    std::vector<std::pair<size_t, BodyEntry*>> writeBackOrder_;
    std::unordered_map<const SceneObject*, BodyEntry*> bodyByObject_;
    std::vector<const Transform*> chain_;
    ContactTracker contacts_;
    std::vector<ContactEvent> enters_;
    std::uint32_t nextId_ = 1;
};

}  // namespace platform::detail
