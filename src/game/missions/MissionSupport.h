#pragma once

#include "platform/core/engine/Object.h"
#include "platform/core/engine/SceneObject.h"

namespace platform {
class Collider;
class Transform;
}  // namespace platform

namespace game {

// The player's machine is known by the tag on the collider that enters, not on its root.
bool isPlayerMachine(const platform::Collider& entering);

// Level complete goes to the current level controller; without one, the engine's error line.
void reportLevelComplete();

// Flies `mover` to `target`'s world pose: position and rotation together, over `seconds`.
void flyTo(platform::Transform& mover, const platform::Transform& target, float seconds);

// Its parent's parent, or nullptr.
platform::SceneObject* grandparent(const platform::SceneObject& object);

// Shows or hides an object the scene data may leave out.
void setActiveIfPresent(const platform::Handle<platform::SceneObject>& object, bool active);

}  // namespace game
