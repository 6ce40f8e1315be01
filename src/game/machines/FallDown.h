#pragma once

#include "platform/core/engine/Behaviour.h"
#include "platform/core/engine/Object.h"
#include "platform/core/engine/SceneObject.h"

namespace platform {
template <class T>
class TypeBuilder;
}

namespace game {

// A tipping body that lets its load drop off once it tilts past level.
class FallDown : public platform::Behaviour {
public:
    platform::Handle<platform::SceneObject> mud;

    static void describe(platform::TypeBuilder<FallDown>& type);

    void onFrame() override;
};

}  // namespace game
