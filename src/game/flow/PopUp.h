#pragma once

#include "platform/core/engine/Behaviour.h"
#include "platform/core/engine/Object.h"
#include "platform/core/engine/SceneObject.h"
#include "platform/core/engine/TypeRegistry.h"

namespace game {

// An endless scale pulse of a UI element, on game time. Clearing Pop ends it once the current
// cycle is through, so the element is always left at its full size.
class PopUp : public platform::Behaviour {
public:
    platform::Handle<platform::SceneObject> myObj;
    bool Pop = true;

    static void describe(platform::TypeBuilder<PopUp>& type);

    void onFirstFrame() override;

private:
    void pulse();
};

}  // namespace game
