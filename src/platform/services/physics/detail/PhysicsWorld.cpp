/*
 * Runs collider and rigid body components in a Bullet world. Each component gets an entry that
 * watches its transform; moves and setting changes queue the entry, and step drains the queues,
 * simulates, writes dynamic poses back to the transforms and collects enter events. A solid
 * collider under a body becomes a child of that body's compound shape, while static colliders,
 * triggers and characters get collision objects of their own. The queries do not drain the queues,
 * so they meet the other colliders as last placed or simulated.
 */
#include "platform/services/physics/detail/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>

#include "platform/core/engine/Log.h"
#include "platform/core/engine/SceneObject.h"
#include "platform/services/physics/CharacterController.h"
#include "platform/services/physics/RigidBody.h"

namespace platform::detail {
namespace {

// Triggers leave QueryGroup out of their masks, so ray casts and sweeps pass through them.
enum Group : int { StaticGroup = 1, MovingGroup = 2, TriggerGroup = 4, QueryGroup = 8, AllGroups = -1 };

// A solid pair stays in contact while this close, so a resting body does not enter again
// every time the solver lifts it clear for a step.
constexpr float solidStayDistance = 0.01f;
// "No limit" for rays, kept short enough for float precision.
constexpr float farthestRay = 1e5f;
// Bullet needs some volume.
constexpr float minimumExtent = 1e-4f;

btVector3 toBt(glm::vec3 v) { return {v.x, v.y, v.z}; }
glm::vec3 toGlm(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
btQuaternion toBt(glm::quat q) { return {q.x, q.y, q.z, q.w}; }
// glm's quaternion constructor takes w first, Bullet's takes it last.
glm::quat toGlm(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }
btTransform toBt(const Pose& pose) { return btTransform(toBt(pose.rotation), toBt(pose.position)); }

btTransform shapeTransform(const Pose& pose, const ColliderShape& shape) {
    // Scaled before it is rotated: a center of (0, 1, 0) under a scale of 2 lies 2 units along the
    // object's own up axis.
    const glm::vec3 origin = pose.position + pose.rotation * (pose.scale * shape.center);
    // A capsule drops the rotation and stands along Y. Inside a compound the pose is relative to
    // the body, so there it stands along the body's Y and tilts with it.
    const bool upright = shape.kind == ColliderShape::Kind::Capsule;
    return btTransform(toBt(upright ? glm::quat(1, 0, 0, 0) : pose.rotation), toBt(origin));
}

std::unique_ptr<btCollisionShape> makeShape(const ColliderShape& shape, glm::vec3 scale) {
    // A mirrored object has negative scale, but Bullet's sizes must be positive.
    const glm::vec3 magnitude = glm::abs(scale);
    if (shape.kind == ColliderShape::Kind::Capsule) {
        const float radius = std::max(std::abs(shape.radius) * std::max(magnitude.x, magnitude.z), minimumExtent);
        const float height = std::abs(shape.height) * magnitude.y;
        // Bullet's capsule height is the distance between the two sphere centres. Radius 0.5 and
        // height 2 give 1; a height of 0.5 would give -0.5 and is held at 0, which leaves a
        // sphere.
        return std::make_unique<btCapsuleShape>(radius, std::max(height - 2 * radius, 0.0f));
    }
    // Bullet takes half extents, so a size of 2 becomes 1. The minimum gives a flat box, with a
    // size of 0 on one axis, some thickness.
    return std::make_unique<btBoxShape>(toBt(glm::max(glm::abs(shape.size) * magnitude * 0.5f, glm::vec3(minimumExtent))));
}

int groupOf(bool moving, bool trigger) { return (moving ? MovingGroup : StaticGroup) | (trigger ? TriggerGroup : 0); }

int maskOf(bool moving, bool trigger) {
    // Bullet pairs two objects only if each one's mask contains a group of the other. Static ones
    // look for MovingGroup alone, so two static colliders are never tested against each other.
    const int mask = moving ? StaticGroup | MovingGroup : MovingGroup;
    return trigger ? mask : mask | QueryGroup;
}

// A void pointer carries no base class offset, so whoever sets the user pointer must cast to
// Occupant* first, as place and add do.
Occupant* occupant(const btCollisionObject* object) { return static_cast<Occupant*>(object->getUserPointer()); }

const SceneObject* ownerObject(const btCollisionObject* object) {
    Occupant* found = occupant(object);
    // A compound belongs to the body's object, even where the collider in question sits on a
    // child.
    if (auto* entry = dynamic_cast<ColliderEntry*>(found)) return &entry->collider->sceneObject();
    return &static_cast<BodyEntry*>(found)->body->sceneObject();
}

template <class Entry>
void swapRemove(std::vector<std::unique_ptr<Entry>>& entries, Entry& entry) {
    const size_t slot = entry.slot;
    // The last entry fills the gap and learns its new slot: removing slot 1 of 4 moves the entry
    // from slot 3 to 1. The removed entry is destroyed by pop_back, so the caller must not use it
    // afterwards.
    std::swap(entries[slot], entries.back());
    entries[slot]->slot = slot;
    entries.pop_back();
}

struct NearestRay final : btCollisionWorld::ClosestRayResultCallback {
    NearestRay(const btVector3& from, const btVector3& to) : ClosestRayResultCallback(from, to) {
        m_collisionFilterGroup = QueryGroup;
        m_collisionFilterMask = AllGroups;
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        // A compound reports which of its children was hit here.
        child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        // Bullet reports a hit only when it is no farther than the closest so far, so the child
        // stored last belongs to the hit that is kept.
        return ClosestRayResultCallback::addSingleResult(result, normalInWorldSpace);
    }
    int child = -1;
};

struct NearestSweep final : btCollisionWorld::ClosestConvexResultCallback {
    NearestSweep(const btVector3& from, const btVector3& to, const SceneObject& self)
        : ClosestConvexResultCallback(from, to), self_(self), motion_(to - from) {
        m_collisionFilterGroup = QueryGroup;
        m_collisionFilterMask = AllGroups;
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        // Leaves out the swept object's own colliders, which the shape overlaps from the start.
        return ownerObject(object) != &self_ && ClosestConvexResultCallback::needsCollision(proxy);
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        // The normal may come in the hit object's local space; it has to be turned into world
        // space before it can be compared with the motion.
        const btVector3 normal = normalInWorldSpace
                                     ? result.m_hitNormalLocal
                                     : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        // Moving along or away from a surface already touched is not blocked by it.
        if (normal.dot(motion_) >= 0) return m_closestHitFraction;
        return ClosestConvexResultCallback::addSingleResult(result, normalInWorldSpace);
    }

private:
    const SceneObject& self_;
    btVector3 motion_;
};

// Solid static colliders of other objects that a shape cuts into deeper than `depth`.
struct Intrusion final : btCollisionWorld::ContactResultCallback {
    Intrusion(const SceneObject& self, float depth) : self_(self), depth_(depth) {
        m_collisionFilterGroup = QueryGroup;
        m_collisionFilterMask = StaticGroup;
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        // One deep contact settles the answer, so the remaining objects are skipped. Static
        // triggers fail the group test because their mask lacks QueryGroup.
        if (found || !ContactResultCallback::needsCollision(proxy)) return false;
        const auto* entry =
            dynamic_cast<const ColliderEntry*>(occupant(static_cast<const btCollisionObject*>(proxy->m_clientObject)));
        // A collider that asks for a mover's contacts is there to be struck, not to stop it.
        return entry && !entry->collider->kinematicContacts && !within(entry->collider->sceneObject());
    }
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        // Bullet's distance is negative inside a shape. With a depth of 0.05, a contact at -0.08
        // counts and one at -0.03 does not.
        if (point.getDistance() < -depth_) found = true;
        return 0;
    }
    bool found = false;

private:
    bool within(const SceneObject& object) const {
        // Walks up from the other collider's object, so that colliders on the tested object and
        // anywhere beneath it do not count.
        for (const Transform* up = &object.transform(); up; up = up->parent())
            if (&up->sceneObject() == &self_) return true;
        return false;
    }
    const SceneObject& self_;
    float depth_;
};

}  // namespace

void BodyIslands::useBodies(const btAlignedObjectArray<btRigidBody*>& nonStatic) {
    bodies_.clear();
    for (int i = 0; i < nonStatic.size(); ++i) bodies_.push_back(nonStatic[i]);
    // Ordered as in the world's object array, so that islands are numbered the way Bullet's own
    // walk over that array would number them.
    std::sort(bodies_.begin(), bodies_.end(), [](const btCollisionObject* a, const btCollisionObject* b) {
        return a->getWorldArrayIndex() < b->getWorldArrayIndex();
    });
}

// As Bullet's own; static colliders keep the tags they were made with (no island, no solver
// body), which is all the full pass would give them.
void BodyIslands::updateActivationState(btCollisionWorld* world, btDispatcher* dispatcher) {
    int index = 0;
    for (btCollisionObject* body : bodies_) {
        // Only dynamic bodies get a number. The order dynamic, kinematic, dynamic gives tags 0 and
        // 1, and the union-find below is sized to 2.
        if (!body->isStaticOrKinematicObject()) body->setIslandTag(index++);
        body->setCompanionId(-1);
        body->setHitFraction(1);
    }
    initUnionFind(index);
    findUnions(dispatcher, world);
}

void BodyIslands::storeIslandActivationState(btCollisionWorld*) {
    int index = 0;
    for (btCollisionObject* body : bodies_) {
        if (body->isStaticOrKinematicObject()) {
            body->setIslandTag(-1);
            body->setCompanionId(-2);
            continue;
        }
        // The index counts dynamic bodies in the same order as updateActivationState did; if the
        // two loops differed, a body would get another one's island.
        body->setIslandTag(getUnionFind().find(index));
        // Bullet reads this field later as the object's position in the world array, to get from a
        // union-find element back to its body.
        getUnionFind().getElement(index).m_sz = body->getWorldArrayIndex();
        body->setCompanionId(-1);
        ++index;
    }
}

SteppedWorld::SteppedWorld(btDispatcher* dispatcher, btBroadphaseInterface* broadphase, btConstraintSolver* solver,
                           btCollisionConfiguration* configuration)
    : btDiscreteDynamicsWorld(dispatcher, broadphase, solver, configuration) {
    // Ours lives as long as the world, which then must not free it.
    m_islandManager->~btSimulationIslandManager();
    // Bullet built its default manager by placement new in aligned memory, hence the explicit
    // destructor call and this free in place of delete.
    btAlignedFree(m_islandManager);
    m_islandManager = &islands_;
    m_ownsIslandManager = false;
}

void SteppedWorld::calculateSimulationIslands() {
    // The base class calls the island manager's two passes, which walk this list, so it must be
    // current before that.
    islands_.useBodies(m_nonStaticRigidBodies);
    btDiscreteDynamicsWorld::calculateSimulationIslands();
}

// As Bullet's own, over the bodies it lists as not static instead of every collision object.
void SteppedWorld::saveKinematicState(btScalar timeStep) {
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
        btRigidBody* body = m_nonStaticRigidBodies[i];
        // Here Bullet reads a kinematic body's motion state and derives its velocity from the move
        // since the last step: 0.1 units in 0.02 seconds make 5 per second. velocityAt relies on
        // the result.
        if (body->getActivationState() != ISLAND_SLEEPING && body->isKinematicObject()) body->saveKinematicState(timeStep);
    }
}

// Only active objects get new bounds (forced updates stay off); a static collider is active
// only in the step it was placed or moved in.
void SteppedWorld::updateAabbs() {
    const auto refresh = [&](btCollisionObject* object) {
        if (object->isActive()) updateSingleAabb(object);
    };
    // The three lists cover what can need new bounds: bodies, colliders that move with an owner or
    // as a character, and static colliders placed or moved since the last step.
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) refresh(m_nonStaticRigidBodies[i]);
    for (btCollisionObject* object : moving) refresh(object);
    for (btCollisionObject* object : woken) refresh(object);
}

namespace {

// Bullet's pools hold 4096 contact manifolds and algorithms up front, megabytes that every
// start would fill; a level uses a few hundred, and a full pool falls back to the heap.
btDefaultCollisionConstructionInfo smallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 512;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 512;
    return info;
}

}  // namespace

// The world holds plain pointers to the configuration, dispatcher, broadphase and solver, so these
// have to outlive it.
PhysicsWorld::PhysicsWorld(Log& log)
    : log_(log),
      configuration_(std::make_unique<btDefaultCollisionConfiguration>(smallPools())),
      dispatcher_(std::make_unique<btCollisionDispatcher>(configuration_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<SteppedWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(), configuration_.get())) {
    // Static colliders and triggers sleep; only what moved gets its bounds recomputed.
    world_->setForceUpdateAllAabbs(false);
    world_->setGravity(toBt(gravity_));
}

PhysicsWorld::~PhysicsWorld() {
    // Colliders go first: unplacing one that sits in a compound still reaches into its owner's
    // entry.
    for (auto& entry : colliders_) {
        unplace(*entry);
        unwatch(*entry);
        // A component may outlive the world. With entry_ cleared it answers from its own fields,
        // and a later remove returns at once.
        entry->collider->entry_ = nullptr;
    }
    for (auto& body : bodies_) {
        world_->removeRigidBody(body->rigid.get());
        unwatch(*body);
        body->body->entry_ = nullptr;
    }
}

// Queues the entry and leaves Bullet alone; syncCollider reads the transform as it stands when the
// queue is drained.
void ColliderEntry::transformMoved() { world->pend(*this); }

void BodyEntry::transformMoved() { world->pend(*this); }

void PhysicsWorld::changed(const Collider& collider) {
    // A collider outside the world needs no update, because place reads its shape and trigger flag
    // when it is added.
    if (collider.entry_) pend(*collider.entry_);
}

void PhysicsWorld::changed(const RigidBody& body) {
    if (body.entry_) pend(*body.entry_);
}

void PhysicsWorld::unwatch(ColliderEntry& entry) {
    // The transform and the queue both refer to the entry, so this has to run before the entry is
    // destroyed.
    entry.transform->unwatch(entry);
    pendingColliders_.remove(entry);
}

void PhysicsWorld::unwatch(BodyEntry& body) {
    body.body->transform().unwatch(body);
    pendingBodies_.remove(body);
    reshapedBodies_.remove(body);
    // step walks this list without checks; an entry left in it would dangle after removal.
    std::erase(dynamicBodies_, &body);
}

void PhysicsWorld::setGravity(glm::vec3 gravity) {
    gravity_ = gravity;
    world_->setGravity(toBt(gravity));
    for (auto& body : bodies_) {
        // Bodies carry BT_DISABLE_WORLD_GRAVITY, so the world's setting does not reach them and
        // each one is given its own here.
        body->rigid->setGravity(body->settings.gravity ? toBt(gravity_) : btVector3(0, 0, 0));
        // Bullet does not apply gravity to sleeping bodies; a resting one would otherwise hang
        // where it is after the change.
        body->rigid->activate(true);
    }
}

// ---- colliders -----------------------------------------------------------------------------

void PhysicsWorld::add(Collider& collider) {
    if (collider.entry_) return;
    auto created = std::make_unique<ColliderEntry>();
    ColliderEntry& entry = *created;
    entry.world = this;
    entry.collider = &collider;
    entry.transform = &collider.transform();
    entry.transform->watch(entry);
    // Every added collider takes a new number, so a collider that is removed and added again is
    // not confused with its former pairs.
    entry.id = nextId_++;
    entry.slot = colliders_.size();
    entry.character = dynamic_cast<CharacterController*>(&collider) != nullptr;
    collider.entry_ = &entry;
    colliders_.push_back(std::move(created));
    // The order matters: resolveOwner searches the chain, and place chooses between compound child
    // and separate object by the owner found.
    collectChain(collider.transform(), entry.chain);
    resolveOwner(entry);
    place(entry);
}

void PhysicsWorld::remove(Collider& collider) {
    ColliderEntry* entry = collider.entry_;
    if (!entry) return;
    // Must come before the owner is cleared, because taking a child out of a compound goes through
    // entry.owner. swapRemove comes last, since it destroys the entry.
    unplace(*entry);
    unwatch(*entry);
    setOwner(*entry, nullptr);
    contacts_.forget(entry->id);
    collider.entry_ = nullptr;
    swapRemove(colliders_, *entry);
}

bool PhysicsWorld::wantsCompound(const ColliderEntry& entry) const {
    // Bullet keeps the no-response flag per object, not per child shape, so a trigger cannot share
    // the compound; a character needs an object of its own to be swept. This asks for the present
    // trigger state, which may differ from how the entry is placed until syncCollider runs.
    return entry.owner && !entry.character && !entry.collider->isTrigger();
}

Pose PhysicsWorld::desiredPose(const ColliderEntry& entry) const {
    // The pose of a compound child is relative to its body. It starts from the owner's scale
    // because a Bullet body has none: scale has to go into the child's offset and shape.
    if (wantsCompound(entry)) return poseAlong(entry.chain, entry.ownerLink, Pose{{0, 0, 0}, {1, 0, 0, 0}, entry.owner->pose.scale});
    return worldPose(entry.chain);
}

void PhysicsWorld::resolveOwner(ColliderEntry& entry) {
    BodyEntry* owner = nullptr;
    size_t link = 0;
    // The first object in the chain that has a body wins, so a nearer body takes a collider away
    // from one higher up.
    for (size_t i = 0; i < entry.chain.size() && !owner; ++i) {
        const auto found = bodyByObject_.find(&entry.chain[i]->sceneObject());
        if (found != bodyByObject_.end()) {
            owner = found->second;
            link = i;
        }
    }
    // The link counts as well as the owner: if the same body now sits elsewhere in the chain, the
    // relative pose has to be worked out again.
    if (owner == entry.owner && link == entry.ownerLink) return;
    const bool wasPlaced = entry.placed;
    // Unplaced while entry.owner is still the old one, whose compound holds the shape. It is
    // placed again only if it was before, so callers that place it themselves do not get it twice.
    unplace(entry);
    setOwner(entry, owner);
    entry.ownerLink = link;
    if (wasPlaced) place(entry);
}

void PhysicsWorld::setOwner(ColliderEntry& entry, BodyEntry* owner) {
    // carried holds every collider that rides on the body, triggers included; solids holds only
    // the children of its compound.
    if (entry.owner) std::erase(entry.owner->carried, &entry);
    entry.owner = owner;
    if (owner) owner->carried.push_back(&entry);
}

void PhysicsWorld::place(ColliderEntry& entry) {
    // shape, trigger and pose record what Bullet was given; syncCollider compares the component
    // with them to find out what changed.
    entry.shape = entry.collider->shape();
    entry.trigger = entry.collider->isTrigger();
    entry.pose = desiredPose(entry);
    entry.btShape = makeShape(entry.shape, entry.pose.scale);
    entry.placed = true;
    const btTransform pose = shapeTransform(entry.pose, entry.shape);
    if (wantsCompound(entry)) {
        BodyEntry& body = *entry.owner;
        // solids runs parallel to the compound's children. The child index Bullet reports with a
        // hit or contact is therefore also an index into solids.
        entry.childIndex = static_cast<int>(body.solids.size());
        body.compound->addChildShape(pose, entry.btShape.get());
        body.solids.push_back(&entry);
        reshape(body);
        return;
    }
    // A trigger on a body, or a character, moves without being simulated, so Bullet is told it is
    // kinematic.
    const bool moving = entry.owner || entry.character;
    entry.object = std::make_unique<btCollisionObject>();
    btCollisionObject& object = *entry.object;
    object.setCollisionShape(entry.btShape.get());
    object.setWorldTransform(pose);
    object.setUserPointer(static_cast<Occupant*>(&entry));
    object.setCollisionFlags((moving ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT) |
                             (entry.trigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0));
    world_->addCollisionObject(&object, groupOf(moving, entry.trigger), maskOf(moving, entry.trigger));
    if (moving) {
        // Must not fall asleep: updateAabbs skips inactive objects, and its bounds would stay
        // behind.
        object.forceActivationState(DISABLE_DEACTIVATION);
        world_->moving.push_back(&object);
    } else {
        // Awake for one step, so bodies resting where it appeared notice it.
        object.forceActivationState(ACTIVE_TAG);
        world_->woken.push_back(&object);
    }
}

void PhysicsWorld::unplace(ColliderEntry& entry) {
    if (!entry.placed) return;
    if (entry.inCompound()) {
        BodyEntry& body = *entry.owner;
        const auto index = static_cast<size_t>(entry.childIndex);
        // Bullet moves the last child into the freed index; mirror that.
        body.compound->removeChildShapeByIndex(entry.childIndex);
        // With children A, B, C, D, removing index 1 leaves A, D, C, and D's childIndex becomes 1.
        // If the entry is itself the last child, it is written over itself and popped.
        body.solids[index] = body.solids.back();
        body.solids[index]->childIndex = entry.childIndex;
        body.solids.pop_back();
        reshape(body);
        entry.childIndex = -1;
    } else {
        world_->removeCollisionObject(entry.object.get());
        // Both lists hold plain pointers, so they have to let go before the object is freed.
        std::erase(world_->moving, entry.object.get());
        std::erase(world_->woken, entry.object.get());
        entry.object.reset();
    }
    // Freed only now, after the compound or the collision object has stopped pointing to it.
    entry.btShape.reset();
    entry.placed = false;
}

void PhysicsWorld::syncCollider(ColliderEntry& entry) {
    // A different chain means the object or one of its ancestors has a new parent, and with it
    // perhaps another body to ride on.
    if (!sameChain(*entry.transform, entry.chain)) {
        collectChain(*entry.transform, entry.chain);
        resolveOwner(entry);
    }
    const bool reshaped = !entry.placed || entry.collider->shape() != entry.shape ||
                          entry.collider->isTrigger() != entry.trigger || wantsCompound(entry) != entry.inCompound();
    const Pose pose = desiredPose(entry);
    // Scale is built into the Bullet shape, so a new scale needs a new shape, whereas a new
    // position or rotation only needs a new transform.
    if (reshaped || pose.scale != entry.pose.scale) {
        unplace(entry);
        place(entry);
        return;
    }
    // The usual way out for a compound child whose body moved: its pose relative to the body is
    // still the same.
    if (pose == entry.pose) return;
    entry.pose = pose;
    const btTransform placed = shapeTransform(pose, entry.shape);
    if (entry.inCompound()) {
        entry.owner->compound->updateChildTransform(entry.childIndex, placed);
        reshape(*entry.owner);
        return;
    }
    entry.object->setWorldTransform(placed);
    // Done at once, so that queries made before the next simulation find the collider in its new
    // place.
    world_->updateSingleAabb(entry.object.get());
    if (entry.object->isStaticObject()) {
        entry.object->setActivationState(ACTIVE_TAG);
        // Awake for the coming step, so bodies resting on it notice the move; step puts it back to
        // sleep.
        world_->woken.push_back(entry.object.get());
    }
}

// ---- bodies --------------------------------------------------------------------------------

namespace {

BodySettings readSettings(const RigidBody& body) {
    // Written so that a mass that is not a number is clamped too.
    return {body.mass() >= RigidBody::minimumMass ? body.mass() : RigidBody::minimumMass, body.isKinematic(),
            body.useGravity(), body.freezePosition(), body.freezeRotation()};
}

// Bullet multiplies motion by this factor per axis: with only Y frozen it is (1, 0, 1).
btVector3 freeFactor(glm::bvec3 frozen) { return {frozen.x ? 0.0f : 1.0f, frozen.y ? 0.0f : 1.0f, frozen.z ? 0.0f : 1.0f}; }

}  // namespace

void PhysicsWorld::add(RigidBody& body) {
    if (body.entry_) return;
    auto created = std::make_unique<BodyEntry>();
    BodyEntry& entry = *created;
    entry.world = this;
    entry.body = &body;
    entry.slot = bodies_.size();
    // Makes syncBody notice any other mass on its first run, so that a mass of 0 is logged even
    // though the clamped settings would not show it.
    entry.requestedMass = RigidBody::minimumMass;
    collectChain(body.transform(), chain_);
    entry.pose = worldPose(chain_);
    entry.compound = std::make_unique<btCompoundShape>();
    entry.motion = std::make_unique<btDefaultMotionState>(toBt(entry.pose));
    // The mass of 1 is provisional and keeps Bullet from taking the body for a static one;
    // addBodyToWorld sets the real mass.
    entry.rigid = std::make_unique<btRigidBody>(
        btRigidBody::btRigidBodyConstructionInfo(1, entry.motion.get(), entry.compound.get()));
    entry.rigid->setUserPointer(static_cast<Occupant*>(&entry));
    entry.rigid->setFlags(BT_DISABLE_WORLD_GRAVITY);
    body.entry_ = &entry;
    bodies_.push_back(std::move(created));
    // If the object already has a body in the map, that one stays the owner of its colliders.
    bodyByObject_.try_emplace(&body.sceneObject(), &entry);
    body.transform().watch(entry);
    // The body is not in the world yet, so this only stores settings. listDynamic follows
    // separately, because syncBody skips applySettings when the settings equal the entry's initial
    // ones.
    syncBody(entry);
    listDynamic(entry);
    // Set before the body enters the world, where addBodyToWorld removes the part along frozen
    // axes.
    entry.rigid->setLinearVelocity(toBt(body.velocity_));
    addBodyToWorld(entry);

    // Colliders below it without a nearer body now ride on it.
    std::vector<Collider*> below;
    const std::function<void(const Transform&)> gather = [&](const Transform& node) {
        for (Collider* collider : node.sceneObject().getComponents<Collider>()) below.push_back(collider);
        for (const Transform* child : node.children()) gather(*child);
    };
    gather(body.transform());
    // Colliders without an entry are passed over; they look for their owner when they are added.
    // Those with a nearer body keep it, because resolveOwner searches the whole chain again.
    for (Collider* collider : below)
        if (ColliderEntry* found = collider->entry_) {
            collectChain(collider->transform(), found->chain);
            resolveOwner(*found);
        }
    // The body went in without solids and so with an empty collision mask. Refreshing it now, not
    // at the next step, gives it mass, inertia and visibility to ray casts straight away.
    if (entry.reshapeSlot != unlistedSlot) {
        reshapedBodies_.remove(entry);
        refreshBodyShape(entry);
    }
}

void PhysicsWorld::remove(RigidBody& body) {
    BodyEntry* entry = body.entry_;
    if (!entry) return;
    // Saved so that the body goes on with the same velocity when it is added again.
    body.velocity_ = toGlm(entry->rigid->getLinearVelocity());
    // A copy, because setOwner erases from entry->carried during the loop.
    const std::vector<ColliderEntry*> carried = entry->carried;
    for (ColliderEntry* collider : carried) {
        unplace(*collider);
        setOwner(*collider, nullptr);
    }
    world_->removeRigidBody(entry->rigid.get());
    unwatch(*entry);
    // Another body on the same object may be the one in the map; it must keep its place there.
    if (const auto found = bodyByObject_.find(&body.sceneObject()); found != bodyByObject_.end() && found->second == entry)
        bodyByObject_.erase(found);
    body.entry_ = nullptr;
    swapRemove(bodies_, *entry);
    for (ColliderEntry* collider : carried) {
        // Matches the result of a search that finds no body, so resolveOwner returns early in that
        // case. Otherwise it hands the collider to a body farther up. Either way it is unplaced,
        // and place below runs once.
        collider->ownerLink = 0;
        resolveOwner(*collider);
        place(*collider);
    }
}

glm::vec3 PhysicsWorld::velocity(const RigidBody& body) const {
    return body.entry_ ? toGlm(body.entry_->rigid->getLinearVelocity()) : body.velocity_;
}

void PhysicsWorld::setVelocity(RigidBody& body, glm::vec3 velocity) {
    body.velocity_ = velocity;
    if (!body.entry_) return;
    // Bullet applies the frozen axes to forces only; a velocity set here must obey them too.
    body.entry_->rigid->setLinearVelocity(toBt(velocity) * body.entry_->rigid->getLinearFactor());
    // A sleeping body would not move despite its new velocity.
    body.entry_->rigid->activate(true);
}

void PhysicsWorld::addBodyToWorld(BodyEntry& body) {
    btRigidBody& rigid = *body.rigid;
    const BodySettings& settings = body.settings;
    setMass(body);
    // Cleared first, since a body that was kinematic before may come back as dynamic.
    const int flags = rigid.getCollisionFlags() & ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
    rigid.setCollisionFlags(settings.kinematic ? flags | btCollisionObject::CF_KINEMATIC_OBJECT : flags);
    // Remembers which mask the body went in with; refreshBodyShape re-adds it when that no longer
    // fits.
    body.emptyInWorld = body.solids.empty();
    // A body without solid colliders still moves, but has nothing to touch with.
    world_->addRigidBody(&rigid, MovingGroup, body.emptyInWorld ? 0 : StaticGroup | MovingGroup | QueryGroup);
    rigid.setGravity(settings.gravity ? toBt(gravity_) : btVector3(0, 0, 0));
    rigid.setLinearFactor(freeFactor(settings.freezePosition));
    rigid.setAngularFactor(freeFactor(settings.freezeRotation));
    // Speed left from before an axis was frozen would carry on along it, as the factors act on
    // forces and impulses and not on existing velocity.
    rigid.setLinearVelocity(rigid.getLinearVelocity() * rigid.getLinearFactor());
    rigid.setAngularVelocity(rigid.getAngularVelocity() * rigid.getAngularFactor());
    // A sleeping kinematic body would be skipped by saveKinematicState and stop following its
    // transform.
    if (settings.kinematic)
        rigid.forceActivationState(DISABLE_DEACTIVATION);
    else
        rigid.forceActivationState(ACTIVE_TAG);
    rigid.activate(true);
}

void PhysicsWorld::setMass(BodyEntry& body) {
    btVector3 inertia(0, 0, 0);
    // Bullet takes an inertia of zero as infinite, so a body without solids moves but cannot be
    // made to turn by torque.
    if (!body.settings.kinematic && !body.solids.empty()) body.compound->calculateLocalInertia(body.settings.mass, inertia);
    body.rigid->setMassProps(body.settings.kinematic ? 0 : body.settings.mass, inertia);
    body.rigid->updateInertiaTensor();
    // A zero mass marks a body static; a kinematic one must stay in the moving lists.
    if (body.settings.kinematic)
        body.rigid->setCollisionFlags(body.rigid->getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT);
}

void PhysicsWorld::listDynamic(BodyEntry& body) {
    // Looked up first, so calling this again neither lists a body twice nor removes one that is
    // absent.
    const auto listed = std::find(dynamicBodies_.begin(), dynamicBodies_.end(), &body);
    if (body.dynamic() && listed == dynamicBodies_.end()) dynamicBodies_.push_back(&body);
    if (!body.dynamic() && listed != dynamicBodies_.end()) dynamicBodies_.erase(listed);
}

void PhysicsWorld::applySettings(BodyEntry& body, const BodySettings& settings) {
    body.settings = settings;
    listDynamic(body);
    // Flags, mass and gravity decide which of Bullet's lists a body sits in: re-add it.
    if (body.rigid->isInWorld()) {
        world_->removeRigidBody(body.rigid.get());
        addBodyToWorld(body);
    }
}

void PhysicsWorld::syncBody(BodyEntry& body) {
    const RigidBody& component = *body.body;
    // Compared with the requested mass, not the clamped one: a mass that stays at -1 is logged
    // once, not at every sync. Going from -1 to -2 logs again, but leaves the settings equal and
    // the body in place.
    if (component.mass() != body.requestedMass) {
        body.requestedMass = component.mass();
        if (!(component.mass() >= RigidBody::minimumMass))
            log_.error("RigidBody on \"" + component.sceneObject().path() + "\": mass " + std::to_string(component.mass()) +
                       " is below the minimum; using " + std::to_string(RigidBody::minimumMass));
    }
    if (const BodySettings settings = readSettings(component); settings != body.settings) applySettings(body, settings);

    collectChain(component.transform(), chain_);
    const Pose pose = worldPose(chain_);
    if (body.settings.kinematic) {
        // Only the motion state is written. Bullet picks it up during the step and sees a move
        // with a velocity, which lets the body push others.
        body.motion->setWorldTransform(toBt(pose));
    } else if (pose.position != body.pose.position || pose.rotation != body.pose.rotation) {
        // Moved by the game since the last step: teleport, keeping the velocity.
        body.rigid->setWorldTransform(toBt(pose));
        // Bullet holds the pose in three places; all are set so that none brings the old one back.
        body.rigid->setInterpolationWorldTransform(toBt(pose));
        body.motion->setWorldTransform(toBt(pose));
        body.rigid->activate(true);
    }
    // Includes the scale, which desiredPose reads for the colliders in the compound.
    body.pose = pose;
}

void PhysicsWorld::refreshBodyShape(BodyEntry& body) {
    // Comes before setMass, because the compound's inertia is worked out from its bounds.
    body.compound->recalculateLocalAabb();
    if (body.solids.empty() != body.emptyInWorld) {
        // Its collision mask changes: only a fresh broadphase entry takes that.
        world_->removeRigidBody(body.rigid.get());
        addBodyToWorld(body);
        return;
    }
    setMass(body);
    world_->updateSingleAabb(body.rigid.get());
}

void PhysicsWorld::writeBack(BodyEntry& body) {
    // A kinematic body takes its pose from the transform and so never writes to it.
    if (body.settings.kinematic || !body.rigid->isActive()) return;
    const btTransform& pose = body.rigid->getWorldTransform();
    Transform& transform = body.body->transform();
    transform.setPosition(toGlm(pose.getOrigin()));
    transform.setRotation(toGlm(pose.getRotation()));
    collectChain(transform, chain_);
    // Read back through the transforms, so rounding on the way is included. The next syncBody then
    // finds no difference and does not take the simulated move for a teleport by the game.
    body.pose = worldPose(chain_);
}

// ---- step ----------------------------------------------------------------------------------

void PhysicsWorld::step(float seconds) {
    enters_.clear();
    // Bodies first: a collider inside a compound is placed by its body's scale.
    pendingBodies_.drain([&](BodyEntry& body) { syncBody(body); });
    pendingColliders_.drain([&](ColliderEntry& entry) { syncCollider(entry); });
    // Last of the three, since placing colliders changes compounds. Each changed body is refreshed
    // here after all its colliders are done.
    reshapedBodies_.drain([&](BodyEntry& body) { refreshBodyShape(body); });
    for (BodyEntry* body : dynamicBodies_) {
        // The solver changes these during the step; velocityAt needs the speed at which a body
        // arrived.
        body->linearBefore = body->rigid->getLinearVelocity();
        body->angularBefore = body->rigid->getAngularVelocity();
    }
    // Zero substeps makes Bullet take one step of exactly this length, with no splitting into
    // fixed steps.
    world_->stepSimulation(seconds, 0);
    // The woken static colliders have had their one step and go back to sleep, which also spares
    // them the bounds update.
    for (btCollisionObject* object : world_->woken) object->setActivationState(ISLAND_SLEEPING);
    world_->woken.clear();
    // Parents first, so a child body's world pose is set under its parent's new one.
    writeBackOrder_.clear();
    for (BodyEntry* body : dynamicBodies_) {
        size_t depth = 0;
        // Counts the ancestors: 0 for a root, 2 for a grandchild.
        for (const Transform* link = &body->body->transform(); link->parent(); link = link->parent()) ++depth;
        writeBackOrder_.emplace_back(depth, body);
    }
    std::stable_sort(writeBackOrder_.begin(), writeBackOrder_.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [depth, body] : writeBackOrder_) writeBack(*body);
    collectEnters();
}

namespace {

bool dynamicSide(const ColliderEntry& entry) { return entry.owner && entry.owner->dynamic(); }
bool movingSide(const ColliderEntry& entry) { return entry.owner || entry.character; }

bool reportsSolidEnter(const ColliderEntry& a, const ColliderEntry& b) {
    // Two sides that are not dynamic enter only if one asks for kinematic contacts and the other
    // moves. A character against a plain wall reports nothing; against a wall with
    // kinematicContacts it does.
    return dynamicSide(a) || dynamicSide(b) || (a.collider->kinematicContacts && movingSide(b)) ||
           (b.collider->kinematicContacts && movingSide(a));
}

}  // namespace

glm::vec3 PhysicsWorld::velocityAt(const ColliderEntry& entry, const btVector3& point) const {
    const BodyEntry* body = entry.owner;
    if (!body) return glm::vec3(0);
    const btRigidBody& rigid = *body->rigid;
    // Bullet works a kinematic body's velocity out of the step's move; a dynamic body's is
    // taken before the solver stopped it.
    const bool kinematic = body->settings.kinematic;
    const btVector3 linear = kinematic ? rigid.getLinearVelocity() : body->linearBefore;
    const btVector3 angular = kinematic ? rigid.getAngularVelocity() : body->angularBefore;
    // Turning adds speed away from the centre of mass: an angular velocity of (0, 0, 2) at an
    // offset of (0.5, 0, 0) adds (0, 1, 0).
    return toGlm(linear + angular.cross(point - rigid.getCenterOfMassPosition()));
}

void PhysicsWorld::collectEnters() {
    // Maps a pair that entered in this step to its event in enters_, so its further contact points
    // join the same event.
    std::vector<std::pair<std::uint64_t, size_t>> fresh;
    const int manifolds = dispatcher_->getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold& manifold = *dispatcher_->getManifoldByIndexInternal(i);
        Occupant* first = occupant(manifold.getBody0());
        Occupant* second = occupant(manifold.getBody1());
        for (int j = 0; j < manifold.getNumContacts(); ++j) {
            const btManifoldPoint& point = manifold.getContactPoint(j);
            ColliderEntry* a = first->colliderAt(point.m_index0);
            ColliderEntry* b = second->colliderAt(point.m_index1);
            // Colliders that ride on the same body or sit on the same object do not report each
            // other.
            if (!a || !b || (a->owner && a->owner == b->owner) ||
                &a->collider->sceneObject() == &b->collider->sceneObject())
                continue;
            const std::uint64_t pair = ContactTracker::key(a->id, b->id);
            const bool trigger = a->trigger || b->trigger;
            // A new solid pair has to overlap, while one that touched in the last step stays until
            // 0.01 apart. A gap of 0.004 thus keeps an old contact but starts none. Triggers get
            // no such margin.
            const float limit = !trigger && contacts_.wasTouching(pair) ? solidStayDistance : 0.0f;
            if (point.getDistance() >= limit) continue;
            // touch has to run first: it records the pair even when the enter is not reported, so
            // the pair counts as touching in the next step.
            if (contacts_.touch(pair) && (trigger || reportsSolidEnter(*a, *b))) {
                fresh.emplace_back(pair, enters_.size());
                // The velocity is b's as seen from a: if a falls at (0, -5, 0) onto a static b, it
                // is (0, 5, 0).
                enters_.push_back({a->collider, b->collider, trigger, {},
                                   velocityAt(*b, point.getPositionWorldOnB()) - velocityAt(*a, point.getPositionWorldOnA())});
            }
            if (trigger) continue;
            const auto event = std::find_if(fresh.begin(), fresh.end(), [&](const auto& entry) { return entry.first == pair; });
            // The pair was already touching or is not reported, so there is no event to add points
            // to.
            if (event == fresh.end()) continue;
            ContactEvent& enter = enters_[event->second];
            // Another manifold may hold the pair the other way round. Bullet's normal points from
            // its second side to its first; the sign turns it so that it points towards enter.a.
            const float toA = enter.a.get() == a->collider ? 1.0f : -1.0f;
            enter.contacts.push_back({(toGlm(point.getPositionWorldOnA()) + toGlm(point.getPositionWorldOnB())) * 0.5f,
                                      toGlm(point.m_normalWorldOnB) * toA, point.getDistance()});
        }
    }
    // After all points, because wasTouching must compare with the last step until then.
    contacts_.endStep();
}

// ---- queries -------------------------------------------------------------------------------

std::optional<RaycastHit> PhysicsWorld::raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance) const {
    const float length = glm::length(direction);
    // Written as negations so that values that are not numbers fail too. A zero direction would
    // divide by zero below.
    if (!(maxDistance >= 0) || !(length > 0) || !std::isfinite(length)) return std::nullopt;
    const float reach = std::min(maxDistance, farthestRay);
    const glm::vec3 unit = direction / length;
    const btVector3 from = toBt(origin);
    const btVector3 to = toBt(origin + unit * reach);
    NearestRay nearest(from, to);
    world_->rayTest(from, to, nearest);
    if (!nearest.hasHit()) return std::nullopt;
    ColliderEntry* entry = occupant(nearest.m_collisionObject)->colliderAt(nearest.child);
    if (!entry) return std::nullopt;
    // The fraction is of the shortened ray: 0.25 of a reach of 10 is a distance of 2.5, whatever
    // the length of the given direction.
    return RaycastHit{toGlm(nearest.m_hitPointWorld), glm::normalize(toGlm(nearest.m_hitNormalWorld)),
                      nearest.m_closestHitFraction * reach, entry->collider, &entry->collider->sceneObject()};
}

std::optional<SweepHit> PhysicsWorld::sweep(const Collider& collider, glm::vec3 position, glm::vec3 motion) const {
    const ColliderEntry* entry = collider.entry_;
    if (!entry || !entry->placed || entry->inCompound())
        throw std::logic_error("\"" + collider.sceneObject().path() +
                               "\" cannot be swept: its collider is not in the physics world (disabled or inactive)");
    if (glm::length(motion) <= 0) return std::nullopt;
    const Transform& transform = collider.transform();
    // Starts at the given position, not the collider's own, so a caller can try a path from
    // elsewhere. Rotation is the same at both ends, which makes the sweep a pure shift.
    const Pose start{position, transform.rotation(), transform.lossyScale()};
    const btTransform from = shapeTransform(start, entry->shape);
    btTransform to = from;
    to.setOrigin(from.getOrigin() + toBt(motion));
    NearestSweep nearest(from.getOrigin(), to.getOrigin(), collider.sceneObject());
    // The cast holds because makeShape builds only boxes and capsules, both convex.
    world_->convexSweepTest(static_cast<const btConvexShape*>(entry->btShape.get()), from, to, nearest, 0);
    if (!nearest.hasHit()) return std::nullopt;
    // The fraction is of the motion: 0.5 of (4, 0, 0) means contact after 2 units.
    return SweepHit{nearest.m_closestHitFraction, glm::normalize(toGlm(nearest.m_hitNormalWorld))};
}

bool PhysicsWorld::intrudes(const Collider& collider, float depth) const {
    const Transform& transform = collider.transform();
    const ColliderShape shape = collider.shape();
    const Pose pose{transform.position(), transform.rotation(), transform.lossyScale()};
    // Built from the component as it is now, so the test works for a collider that has no entry.
    // The probe is not added to the world and lives only for this call.
    const std::unique_ptr<btCollisionShape> btShape = makeShape(shape, pose.scale);
    btCollisionObject probe;
    probe.setCollisionShape(btShape.get());
    probe.setWorldTransform(shapeTransform(pose, shape));
    Intrusion intrusion(collider.sceneObject(), depth);
    world_->contactTest(&probe, intrusion);
    return intrusion.found;
}

}  // namespace platform::detail
