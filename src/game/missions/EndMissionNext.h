#pragma once

#include <string>

#include "platform/core/engine/Behaviour.h"
#include "platform/core/engine/Object.h"
#include "platform/core/engine/SceneObject.h"

namespace platform {
class Routine;
class Text;
template <class T>
class TypeBuilder;
}  // namespace platform

namespace game {

// The switch from a level's first phase to its second, behind a fade, when the player's
// machine drives onto its marker. The marker and its volume go for good.
class EndMissionNext : public platform::Behaviour {
public:
    platform::Handle<platform::SceneObject> Fade;
    platform::Handle<platform::SceneObject> FadeIn;
    platform::Handle<platform::SceneObject> FadeOut;
    platform::Handle<platform::SceneObject> Mission1;
    platform::Handle<platform::SceneObject> Mission2;
    platform::Handle<platform::SceneObject> carControls;
    platform::Handle<platform::SceneObject> TowerCraneControls;
    platform::Handle<platform::SceneObject> Arrow;
    platform::Handle<platform::SceneObject> PnMission;
    std::string mission;
    platform::Handle<platform::Text> missiontex;

    static void describe(platform::TypeBuilder<EndMissionNext>& type);

    void onTriggerEnter(platform::Collider& other) override;

private:
    platform::Routine Next();
    void switchPhase();
};

}  // namespace game
