#pragma once

#include "platform/core/engine/Behaviour.h"
#include "platform/core/engine/Object.h"
#include "platform/core/engine/SceneObject.h"

namespace platform {
class Routine;
template <class T>
class TypeBuilder;
}  // namespace platform

namespace game {

// Fades the screen to black when the player's machine arrives, and leaves it so.
class endpart1 : public platform::Behaviour {
public:
    platform::Handle<platform::SceneObject> Fade;
    platform::Handle<platform::SceneObject> FadeIn;
    platform::Handle<platform::SceneObject> FadeOut;

    static void describe(platform::TypeBuilder<endpart1>& type);

    void onTriggerEnter(platform::Collider& other) override;

private:
    platform::Routine fadeToBlack();
};

}  // namespace game
