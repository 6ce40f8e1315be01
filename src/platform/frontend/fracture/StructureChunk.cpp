/*
 * Holds a chunk in place until a detach request frees its rigid body. Requests come from the
 * structure or from a collision whose estimated force beats the threshold; both go through
 * requestDetach(), which loosens the chunk, applies the push and then counts. The count and its
 * listeners are static, so chunks of all structures share them.
 */
#include "platform/frontend/fracture/StructureChunk.h"

#include <algorithm>
#include <limits>
#include <string>

#include "platform/core/engine/Log.h"
#include "platform/core/engine/RequireComponent.h"
#include "platform/core/engine/SceneObject.h"
#include "platform/core/time/GameClock.h"
#include "platform/frontend/fracture/ChunkedStructure.h"
#include "platform/services/physics/Collision.h"
#include "platform/services/physics/RigidBody.h"
#include "platform/core/scene/FieldCodec.h"

namespace platform {

int StructureChunk::a = 0;
Notification<> StructureChunk::GameComplete;
std::function<void(int)> StructureChunk::counted;

void StructureChunk::describe(TypeBuilder<StructureChunk>& type) {
    type.classState([] {
            a = 0;
            GameComplete.clear();
            counted = nullptr;
        })
        .field("anchored", &StructureChunk::anchored)
        .field("mass", &StructureChunk::mass)
        .field("forceThreshold", &StructureChunk::forceThreshold);
}

void StructureChunk::onFirstFrame() { a = 0; }

void StructureChunk::requestDetach(glm::vec3 impulse) {
    comeLoose();
    // Runs after comeLoose(), so the body is already enabled and dynamic when it gets its
    // velocity. 100 newton-seconds on 15.625 kg add 6.4 m/s.
    if (impulse != glm::vec3(0)) {
        auto& body = requireComponent<RigidBody>(sceneObject(), "RigidBody");
        body.setVelocity(body.velocity() + impulse / std::max(mass, RigidBody::minimumMass));
    }
    count();
}

// Returns false without touching the body if already loose, so the structure hears of a chunk only
// once.
bool StructureChunk::comeLoose() {
    if (loose_) return false;
    auto& body = requireComponent<RigidBody>(sceneObject(), "RigidBody");
    loose_ = true;
    body.setKinematic(false);
    body.setMass(mass);
    body.setEnabled(true);
    if (structure_) structure_->chunkCameLoose();
    return true;
}

void StructureChunk::count() {
    ++a;
    log().info(std::to_string(a));
    if (counted) counted(a);
    // Tested with >=, so requests past the goal raise it again while a listener remains.
    if (a >= completionGoal && GameComplete.hasListeners()) {
        GameComplete.raise();
        sceneObject().setActive(false);
    }
}

// Two movable bodies use the reduced mass: 30 kg meeting a loose 10 kg chunk at 4 m/s gives 7.5 x
// 4 = 30 newton-seconds; a standing chunk feels the full 30 x 4 = 120. Infinity marks an unmoved
// side and is kept out of the formula, where it would give NaN. Separating bodies or no contacts
// give zero.
glm::vec3 StructureChunk::contactImpulse(const Collision& collision) const {
    constexpr float unmoved = std::numeric_limits<float>::infinity();
    const glm::vec3 towardUs = collision.contacts.empty() ? glm::vec3(0) : collision.contacts.front().normal;
    const float approach = std::max(0.0f, glm::dot(collision.relativeVelocity, towardUs));
    const RigidBody* other = collision.rigidbody;
    const float otherMass = other && !other->isKinematic() ? other->mass() : unmoved;
    const float ownMass = loose_ ? mass : unmoved;
    float felt = mass;
    if (otherMass != unmoved && ownMass != unmoved)
        felt = otherMass * ownMass / (otherMass + ownMass);
    else if (otherMass != unmoved || ownMass != unmoved)
        felt = std::min(otherMass, ownMass);
    return felt * approach * towardUs;
}

void StructureChunk::onCollisionEnter(const Collision& collision) {
    // A structure's own debris does not break it further: only what hits it from outside
    // does, and what it stood on goes by the support check.
    if (const auto* other = collision.object.getComponent<StructureChunk>(); other && other->structure_ == structure_) return;
    const glm::vec3 impulse = contactImpulse(collision);
    // With a 0.02 s step, a 1000 N threshold is beaten above 20 newton-seconds.
    if (!(glm::length(impulse) / static_cast<float>(GameClock::fixedDeltaTime) > forceThreshold)) return;
    // A loose chunk took the contact's push in the solver already; a standing one did not move.
    requestDetach(loose_ ? glm::vec3(0) : impulse);
}

}  // namespace platform
