#include "game/machines/DriveMarker.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"

namespace game {

void DriveMarker::onTriggerEnter(platform::Collider& other) {
    if (other.sceneObject().compareTag("Mycar")) log().info("Mycar reached " + sceneObject().name());
}

}  // namespace game
