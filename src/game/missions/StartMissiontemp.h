#pragma once

#include "platform/core/engine/Behaviour.h"
#include "platform/core/engine/Object.h"
#include "platform/core/engine/SceneObject.h"

namespace platform {
template <class T>
class TypeBuilder;
}

namespace game {

// Wakes a level's starting objects. The three "Deactive" slots are woken too: that is what
// the levels' scene data expects of them.
class StartMissiontemp : public platform::Behaviour {
public:
    platform::Handle<platform::SceneObject> Active1;
    platform::Handle<platform::SceneObject> Active2;
    platform::Handle<platform::SceneObject> Active3;
    platform::Handle<platform::SceneObject> Deactive1;
    platform::Handle<platform::SceneObject> Deactive2;
    platform::Handle<platform::SceneObject> Deactive3;

    static void describe(platform::TypeBuilder<StartMissiontemp>& type);

    void onFirstFrame() override;
};

}  // namespace game
