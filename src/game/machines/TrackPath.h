#pragma once

#include "platform/core/engine/Behaviour.h"
#include "platform/core/engine/Object.h"
#include "platform/core/engine/Transform.h"

namespace platform {
template <class T>
class TypeBuilder;
}

namespace game {

// Keeps its object facing a target, upright.
class TrackPath : public platform::Behaviour {
public:
    platform::Handle<platform::Transform> target;

    static void describe(platform::TypeBuilder<TrackPath>& type);

    void onFrame() override;
};

}  // namespace game
