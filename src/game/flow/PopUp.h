#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"
#include "platform/core/SceneObject.h"
#include "platform/core/TypeRegistry.h"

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
