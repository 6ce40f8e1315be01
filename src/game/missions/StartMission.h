#pragma once

#include "platform/core/engine/Behaviour.h"
#include "platform/core/engine/Object.h"
#include "platform/core/engine/SceneObject.h"

namespace platform {
class Button;
template <class T>
class TypeBuilder;
}  // namespace platform

namespace game {

// A mission giver waiting in a trigger volume: when the player's machine arrives it vanishes,
// the camera flies to the mission's view and the mission button and panel appear.
class StartMission : public platform::Behaviour {
public:
    platform::Handle<platform::SceneObject> CarControls;
    platform::Handle<platform::SceneObject> Oldcam;
    platform::Handle<platform::SceneObject> Cam;
    platform::Handle<platform::Button> Btnmission;
    platform::Handle<platform::SceneObject> pnmission;

    static void describe(platform::TypeBuilder<StartMission>& type);

    void onFirstFrame() override;
    void onTriggerEnter(platform::Collider& other) override;
    void next();
    void Stopme();
};

}  // namespace game
