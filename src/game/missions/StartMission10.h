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

// The mission button opens the drag-and-drop panel.
class StartMission10 : public platform::Behaviour {
public:
    platform::Handle<platform::Button> Btnmission;
    platform::Handle<platform::SceneObject> Drag;

    static void describe(platform::TypeBuilder<StartMission10>& type);

    void onFirstFrame() override;
};

}  // namespace game
