#pragma once

#include "platform/core/engine/Behaviour.h"
#include "platform/core/engine/Object.h"
#include "platform/core/engine/SceneObject.h"

namespace platform {
template <class T>
class TypeBuilder;
}

namespace game {

// The cut-scene's skip button: jumps to the mission. The cut-scene's own routine runs on
// behind the hidden set.
class StopMovie : public platform::Behaviour {
public:
    platform::Handle<platform::SceneObject> Movie;
    platform::Handle<platform::SceneObject> Camera;
    platform::Handle<platform::SceneObject> Mission;
    platform::Handle<platform::SceneObject> Pnmission;
    platform::Handle<platform::SceneObject> BtnMiision;
    platform::Handle<platform::SceneObject> Pause;
    platform::Handle<platform::SceneObject> Dialogue;
    platform::Handle<platform::SceneObject> Fade;

    static void describe(platform::TypeBuilder<StopMovie>& type);

    void Stop();
};

}  // namespace game
