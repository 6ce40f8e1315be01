/*
 * Small helpers shared by the mission behaviours: recognising the player's machine, reporting
 * completion, moving a transform to a pose, and finding or switching objects that may be absent.
 * They keep no state of their own.
 */
#include "game/missions/MissionSupport.h"

#include "game/flow/GameManager.h"
#include "platform/core/engine/Engine.h"
#include "platform/services/physics/Collider.h"
#include "platform/services/tween/Tweens.h"

namespace game {

bool isPlayerMachine(const platform::Collider& entering) { return entering.sceneObject().compareTag("Mycar"); }

void reportLevelComplete() { GameManager::instance->LevelComplete(); }

void flyTo(platform::Transform& mover, const platform::Transform& target, float seconds) {
    auto& tweens = mover.engine().system<platform::Tweens>();
    tweens.move(mover, target.position(), seconds);
    tweens.rotate(mover, target.rotation(), seconds);
}

platform::SceneObject* grandparent(const platform::SceneObject& object) {
    const platform::Transform* parent = object.transform().parent();
    // For a root object, or a child of a root, this ends as nullptr, so callers must test the
    // result.
    const platform::Transform* above = parent ? parent->parent() : nullptr;
    return above ? &above->sceneObject() : nullptr;
}

void setActiveIfPresent(const platform::Handle<platform::SceneObject>& object, bool active) {
    if (object) object->setActive(active);
}

}  // namespace game
