/*
 * Connects components to the physics world and turns its contacts into behaviour calls.
 * physicsStep() has moved transforms reported, steps the world, then hands out the enter events of
 * that step. Each event is told to both sides, to the behaviours on the collider's object and on
 * the object of the body carrying it. The remaining methods pass straight through to PhysicsWorld,
 * which holds the simulation state.
 */
#include "platform/services/physics/Physics.h"

#include <utility>
#include <vector>

#include "platform/core/engine/Engine.h"
#include "platform/services/physics/CharacterController.h"
#include "platform/services/physics/Collider.h"
#include "platform/services/physics/Collision.h"
#include "platform/services/physics/RigidBody.h"
#include "platform/services/physics/detail/PhysicsWorld.h"

namespace platform {
namespace {

// The behaviours told about a contact of `collider`: its object's, then its body's object's.
std::vector<Handle<Behaviour>> recipients(const Collider& collider) {
    // Collected as handles before the first call, since a callback may add or remove components
    // while the list is being worked through.
    std::vector<Handle<Behaviour>> found;
    const auto addFrom = [&](const SceneObject& object) {
        for (const auto& component : object.components())
            if (auto* behaviour = dynamic_cast<Behaviour*>(component.get())) found.emplace_back(behaviour);
    };
    addFrom(collider.sceneObject());
    // A body on the collider's own object is skipped here, or its behaviours would be told twice.
    if (const RigidBody* body = collider.attachedRigidbody(); body && &body->sceneObject() != &collider.sceneObject())
        addFrom(body->sceneObject());
    return found;
}

template <class Call>
void tell(Engine& engine, const Collider& receiver, const char* name, Call&& call) {
    // Each handle is checked again just before its call, because an earlier recipient may have
    // destroyed or disabled this one.
    for (const Handle<Behaviour>& handle : recipients(receiver))
        if (Behaviour* behaviour = handle.get(); behaviour && behaviour->isActiveAndEnabled())
            engine.callBehaviour(*behaviour, name, [&] { call(*behaviour); });
}

}  // namespace

Physics::Physics(Engine& engine) : engine_(engine), world_(std::make_unique<detail::PhysicsWorld>(engine.log())) {}

// Defined here because the header sees PhysicsWorld just as a forward declaration, and unique_ptr
// needs the full type to delete it.
Physics::~Physics() = default;

glm::vec3 Physics::gravity() const { return world_->gravity(); }

void Physics::setGravity(glm::vec3 gravity) { world_->setGravity(gravity); }

void Physics::physicsStep(double deltaSeconds) {
    // Has to come before the step, so that the world works with the poses set since the last one.
    engine_.reportMovedTransforms();
    world_->step(static_cast<float>(deltaSeconds));
    dispatchEnters();
}

void Physics::dispatchEnters() {
    // Calls may change the world; the step's events are taken out first.
    const std::vector<detail::ContactEvent> events = std::exchange(world_->enters(), {});
    for (const detail::ContactEvent& event : events) {
        Collider* a = event.a.get();
        Collider* b = event.b.get();
        // An earlier call of this step may have switched one of them off.
        if (!a || !b || !a->isActiveAndEnabled() || !b->isActiveAndEnabled()) continue;
        if (event.trigger) {
            tell(engine_, *a, "onTriggerEnter", [&](Behaviour& behaviour) { behaviour.onTriggerEnter(*b); });
            tell(engine_, *b, "onTriggerEnter", [&](Behaviour& behaviour) { behaviour.onTriggerEnter(*a); });
            continue;
        }
        // The event is stored from a's point of view, so a gets it unchanged and b gets normals
        // and velocity reversed. If a stands still and b moves at (3, 0, 0), a receives (3, 0, 0)
        // and b receives (-3, 0, 0).
        const Collision ofB{*b, b->sceneObject(), b->attachedRigidbody(), event.contacts, event.relativeVelocity};
        Collision ofA{*a, a->sceneObject(), a->attachedRigidbody(), event.contacts, -event.relativeVelocity};
        for (ContactPoint& contact : ofA.contacts) contact.normal = -contact.normal;
        tell(engine_, *a, "onCollisionEnter", [&](Behaviour& behaviour) { behaviour.onCollisionEnter(ofB); });
        tell(engine_, *b, "onCollisionEnter", [&](Behaviour& behaviour) { behaviour.onCollisionEnter(ofA); });
    }
}

std::optional<RaycastHit> Physics::raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance) const {
    return world_->raycast(origin, direction, maxDistance);
}

std::optional<RaycastHit> Physics::raycast(const Ray& ray, float maxDistance) const {
    return raycast(ray.origin, ray.direction, maxDistance);
}

void Physics::add(Collider& collider) { world_->add(collider); }

void Physics::remove(Collider& collider) { world_->remove(collider); }

void Physics::add(RigidBody& body) { world_->add(body); }

void Physics::remove(RigidBody& body) { world_->remove(body); }

glm::vec3 Physics::velocity(const RigidBody& body) const { return world_->velocity(body); }

void Physics::setVelocity(RigidBody& body, glm::vec3 velocity) { world_->setVelocity(body, velocity); }

void Physics::changed(const Collider& collider) { world_->changed(collider); }

void Physics::changed(const RigidBody& body) { world_->changed(body); }

// The start comes from the caller, because a move sweeps from points its transform has not been
// set to yet.
std::optional<SweepHit> Physics::sweep(const CharacterController& character, glm::vec3 position, glm::vec3 motion) const {
    return world_->sweep(character, position, motion);
}

// Deeper than the contact slop of a resting pair, so what merely touches does not count.
constexpr float intrusionDepth = 0.005f;

// The depth is in metres: an overlap of 4 mm passes, one of 6 mm counts.
bool Physics::intrudes(const Collider& collider) const { return world_->intrudes(collider, intrusionDepth); }

}  // namespace platform
