#pragma once

#include <functional>

#include <glm/glm.hpp>

#include "platform/core/engine/Behaviour.h"
#include "platform/core/engine/Notification.h"
#include "platform/core/engine/Object.h"

namespace platform {

class ChunkedStructure;
template <class T>
class TypeBuilder;

// One piece of a structure. It stands fixed (a static collider; its RigidBody disabled) until
// it is asked to detach and comes loose: then its body is enabled, dynamic, and falls.
//
// A contact whose force beats `forceThreshold` asks it to detach and passes on its impulse.
// Every detach request (such a hit, an impact, a collapse, a support check),
// at its end and whether or not the chunk came loose: `a` += 1, the new value is logged alone
// and handed to `counted`; then, once `a` reaches completionGoal and `GameComplete` has a
// listener, GameComplete is raised and this chunk's object deactivated.
class StructureChunk : public Behaviour {
public:
    using Complete = std::function<void()>;
    static constexpr int completionGoal = 160;

    // Detach requests since a chunk's first frame (every chunk resets it then).
    static int a;
    static Notification<> GameComplete;
    // Told every new count. The game's demolition goal sets it at install: this layer cannot
    // know the game's types.
    static std::function<void(int)> counted;

    // Holds its structure to the ground: support checks start from anchored chunks.
    bool anchored = false;
    // Kilograms, given to the body when the chunk comes loose.
    float mass = 10;
    // Newtons: a contact pressing harder asks the chunk to detach.
    float forceThreshold = 1000;

    bool loose() const { return loose_; }
    // Comes loose if it stands, then is pushed by `impulse` (newton-seconds) either way.
    void requestDetach(glm::vec3 impulse = glm::vec3(0));
    // The impulse (newton-seconds, pushing this chunk) that stops a contact's approach: a
    // standing chunk resists like a wall; met by a kinematic mover, which nothing stops, it
    // answers with its own mass. Spread over one physics step it is the contact's force.
    glm::vec3 contactImpulse(const Collision& collision) const;

    void onFirstFrame() override;
    void onCollisionEnter(const Collision& collision) override;

    static void describe(TypeBuilder<StructureChunk>& type);

private:
    friend class ChunkedStructure;
    bool comeLoose();
    void count();

    Handle<ChunkedStructure> structure_;
    bool loose_ = false;
};

}  // namespace platform
