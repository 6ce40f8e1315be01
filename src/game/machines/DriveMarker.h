#pragma once

#include <memory>

#include "platform/services/audio/AudioClip.h"
#include "platform/core/engine/Behaviour.h"
#include "platform/core/engine/Object.h"
#include "platform/core/engine/SceneObject.h"

namespace platform {
template <class T>
class TypeBuilder;
}

namespace game {

// A place the player's vehicle is driven to: logs its arrival, shows `reached` (a lit ring,
// say) and puts a line and a sound on the scene's Notice.
class DriveMarker : public platform::Behaviour {
public:
    platform::Handle<platform::SceneObject> reached;
    std::shared_ptr<platform::AudioClip> reachedClip;

    static void describe(platform::TypeBuilder<DriveMarker>& type);

    void onTriggerEnter(platform::Collider& other) override;
};

}  // namespace game
