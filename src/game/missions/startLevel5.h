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

// The mission button shows a pointing-hand hint for `time` seconds.
class startLevel5 : public platform::Behaviour {
public:
    platform::Handle<platform::Button> Btnmission;
    platform::Handle<platform::SceneObject> HandAnim;
    float time = 0;

    static void describe(platform::TypeBuilder<startLevel5>& type);

    void onFirstFrame() override;
    void Off();

private:
    void showHint();
};

}  // namespace game
