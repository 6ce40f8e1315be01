/*
 * Shared fixture for the physics tests: it creates named boxes, bodies and recorders in a test
 * world and advances that world by whole physics steps. GoogleTest builds a new fixture for each
 * test, so no objects or recorded names carry over.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/engine/SceneObject.h"
#include "platform/core/time/GameClock.h"
#include "platform/services/physics/BoxCollider.h"
#include "platform/services/physics/Collision.h"
#include "platform/services/physics/Physics.h"
#include "platform/services/physics/RigidBody.h"
#include "support/TestWorld.h"

namespace physics_test {

// Records the enters its object is told about, by the other object's name.
class ContactRecorder : public platform::Behaviour {
public:
    // One entry per enter and never cleared, so the size counts enters over the whole test.
    std::vector<std::string> triggers;
    std::vector<std::string> collisions;
    // Holds the points of the latest collision only, as each new one overwrites them.
    std::vector<platform::ContactPoint> contacts;

    void onTriggerEnter(platform::Collider& other) override { triggers.push_back(other.sceneObject().name()); }
    void onCollisionEnter(const platform::Collision& collision) override {
        collisions.push_back(collision.object.name());
        contacts = collision.contacts;
    }
};

// Objects made in code, stepped one physics step per frame.
class PhysicsScene : public ::testing::Test {
protected:
    platform::Engine& engine() { return world.engine(); }
    platform::Physics& physics() { return world.system<platform::Physics>(); }

    // Adds no body, so the box is static until it is given one or hangs under an object that has
    // one.
    platform::SceneObject& box(const std::string& name, glm::vec3 position, glm::vec3 size = glm::vec3(1),
                               bool trigger = false) {
        platform::SceneObject& object = world.createObject(name);
        object.transform().setPosition(position);
        auto& collider = object.addComponent<platform::BoxCollider>();
        collider.setSize(size);
        collider.setTrigger(trigger);
        return object;
    }
    // Dynamic unless asked otherwise.
    platform::RigidBody& body(platform::SceneObject& object, bool kinematic = false) {
        auto& added = object.addComponent<platform::RigidBody>();
        added.setKinematic(kinematic);
        return added;
    }
    ContactRecorder& recorder(platform::SceneObject& object) { return object.addComponent<ContactRecorder>(); }
    void steps(int count) {
        // A frame as long as the fixed step makes one frame one physics step at time scale 1.
        for (int i = 0; i < count; ++i) world.stepFrame(platform::GameClock::fixedDeltaTime);
    }

    testing_support::TestWorld world;
};

}  // namespace physics_test
