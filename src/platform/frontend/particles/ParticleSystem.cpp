/*
 * Simulates a particle emitter on the CPU, with positions and velocities in world space, so
 * particles in flight do not follow the object when it moves. Each frame onFrame() moves the
 * living particles, emits new ones, removes those inside solid boxes and may destroy the object.
 * The render world lists the system from onEnable() to onDisable() as a ParticleSource, through
 * which the positions are read.
 */
#include "platform/frontend/particles/ParticleSystem.h"

#include <cmath>

#include "platform/core/engine/Engine.h"
#include "platform/services/physics/BoxCollider.h"
#include "platform/core/scene/FieldCodec.h"
#include "platform/frontend/visual/RenderWorld.h"

namespace platform {

namespace {

// A box collider as it stands this frame. Points are taken into the object's local space, where
// the box is aligned with the axes. For an unrotated, unscaled object at x = 10 with a centred box
// of size 2, world x 10.8 becomes 0.8, within the half size of 1, while 11.5 becomes 1.5 and is
// outside.
struct Box {
    glm::mat4 worldToLocal;
    glm::vec3 center;
    glm::vec3 halfSize;
    Handle<SceneObject> object;

    bool contains(glm::vec3 world) const {
        const glm::vec3 local = glm::vec3(worldToLocal * glm::vec4(world, 1)) - center;
        return glm::all(glm::lessThanEqual(glm::abs(local), halfSize));
    }
};

std::vector<Box> solidBoxes(const Engine& engine) {
    std::vector<Box> boxes;
    engine.forEachObject([&](SceneObject& object) {
        if (!object.activeInHierarchy()) return true;
        // The size is made positive below because contains() compares absolute distances, which
        // could never be within a negative half size.
        for (BoxCollider* collider : object.getComponents<BoxCollider>())
            if (collider->isActiveAndEnabled() && !collider->isTrigger())
                boxes.push_back({object.transform().worldToLocalMatrix(), collider->center(),
                                 glm::abs(collider->size()) * 0.5f, Handle<SceneObject>(object)});
        return true;
    });
    return boxes;
}

}  // namespace

void ParticleSystem::describe(TypeBuilder<ParticleSystem>& type) {
    type.field("emission", &ParticleSystem::emission)
        .field("rate", &ParticleSystem::rate)
        .field("lifetime", &ParticleSystem::lifetime)
        .field("startSpeed", &ParticleSystem::startSpeed)
        .field("spread", &ParticleSystem::spread)
        .field("gravity", &ParticleSystem::gravity)
        .field("maxParticles", &ParticleSystem::maxParticles)
        .field("collides", &ParticleSystem::collides)
        .field("playOnAwake", &ParticleSystem::playOnAwake)
        .field("destroyWhenDone", &ParticleSystem::destroyWhenDone)
        .method("Play", &ParticleSystem::play)
        .method("Stop", &ParticleSystem::stop);
}

void ParticleSystem::onCreate() { playing_ = playOnAwake; }

void ParticleSystem::onEnable() {
    // Without a current render world the system still simulates; it is just not listed for
    // drawing.
    if (RenderWorld* world = RenderWorld::current()) world->add(static_cast<ParticleSource&>(*this));
}

void ParticleSystem::onDisable() {
    if (RenderWorld* world = RenderWorld::current()) world->remove(static_cast<ParticleSource&>(*this));
}

// Moving comes before emitting, so a new particle spends its first frame at the origin with age 0.
// Colliding comes last, so one born inside a solid box goes at once. When game time stands still
// nothing happens, not even the destroyWhenDone check.
void ParticleSystem::onFrame() {
    const float seconds = clock().deltaTime();
    if (seconds <= 0) return;
    move(seconds);
    emit(seconds);
    if (collides) collide();
    // Turning `emission` off does not count as done; only a stopped system with no particles left
    // is destroyed.
    if (destroyWhenDone && !playing_ && particles_.empty()) destroy(sceneObject());
}

// Particles beyond maxParticles are dropped, not postponed: with 995 alive and a limit of 1000,
// burst(20) makes 5. A count of zero or less makes none.
void ParticleSystem::burst(int count) {
    const glm::vec3 origin = transform().position();
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i)
        particles_.push_back({origin, launchDirection() * startSpeed, 0});
}

void ParticleSystem::move(float seconds) {
    std::erase_if(particles_, [&](Particle& particle) {
        particle.age += seconds;
        // Velocity changes before position, so each step already uses the new speed.
        particle.velocity.y -= gravity * seconds;
        particle.position += particle.velocity * seconds;
        return particle.age >= lifetime;
    });
}

void ParticleSystem::emit(float seconds) {
    // Dropping the fraction while off keeps it from counting towards the first particle after a
    // restart.
    if (!playing_ || !emission) {
        owed_ = 0;
        return;
    }
    // At rate 10, a frame of 0.25 s owes 2.5: two are made and 0.5 is kept, so the next such frame
    // makes three.
    owed_ += rate * seconds;
    const int due = static_cast<int>(owed_);
    owed_ -= static_cast<float>(due);
    burst(due);
}

glm::vec3 ParticleSystem::launchDirection() {
    std::uniform_real_distribution<float> unit(0, 1);
    // The square root spreads directions evenly over the cone instead of crowding its axis: a draw
    // of 0.25 gives half of `spread`, not a quarter. The local z axis is forward.
    const float tilt = glm::radians(spread) * std::sqrt(unit(random_));
    const float turn = glm::two_pi<float>() * unit(random_);
    const glm::vec3 local(std::sin(tilt) * std::cos(turn), std::sin(tilt) * std::sin(turn), std::cos(tilt));
    return transform().transformDirection(local);
}

// Boxes are gathered anew each frame, so moved or disabled colliders count as they are now. A
// particle inside several boxes reports only the first, and the object's own colliders are passed
// over. Hits are kept per particle: three particles in one wall make three calls to each enabled
// behaviour.
void ParticleSystem::collide() {
    const std::vector<Box> boxes = solidBoxes(engine());
    if (boxes.empty()) return;
    std::vector<Handle<SceneObject>> hits;
    std::erase_if(particles_, [&](const Particle& particle) {
        for (const Box& box : boxes)
            if (&*box.object != &sceneObject() && box.contains(particle.position)) {
                hits.push_back(box.object);
                return true;
            }
        return false;
    });
    // After the sweep: a receiver may clear this system or switch colliders off.
    for (const Handle<SceneObject>& hit : hits) {
        // Components, handle and enabled state are looked up again for each hit, since an earlier
        // receiver may have destroyed the other object or disabled a behaviour.
        for (Behaviour* receiver : sceneObject().getComponents<Behaviour>())
            if (SceneObject* other = hit.get(); other && receiver->isActiveAndEnabled())
                engine().callBehaviour(*receiver, "onParticleCollision", [&] { receiver->onParticleCollision(*other); });
    }
}

}  // namespace platform
