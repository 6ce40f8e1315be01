#pragma once

#include "platform/core/engine/Behaviour.h"
#include "platform/core/engine/Object.h"
#include "platform/core/engine/SceneObject.h"

namespace platform {
template <class T>
class TypeBuilder;
}

namespace game {

// A parking place: the player's machine glides into `position`'s pose and stays there, the
// view moves to a fixed camera, and 2 s later the parked machine's animation starts.
class StopLevel3 : public platform::Behaviour {
public:
    platform::Handle<platform::SceneObject> position;
    platform::Handle<platform::SceneObject> OldCam;
    platform::Handle<platform::SceneObject> NewCam;
    platform::Handle<platform::SceneObject> CarControls;
    platform::Handle<platform::SceneObject> Arrow;
    platform::Handle<platform::SceneObject> my;

    static void describe(platform::TypeBuilder<StopLevel3>& type);

    void onTriggerEnter(platform::Collider& other) override;
    void OnAnimatre();
};

}  // namespace game
