#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"

namespace platform {
template <class T>
class TypeBuilder;
}

namespace game {

// Hangs its object (the hook's carrier) at the lower end of a rope whose local scale Y is its
// length, without taking on that scale: a child of the rope would stretch with it.
class RopeEnd : public platform::Behaviour {
public:
    // The rope: a unit length along its local -Y from its origin, before its scale.
    platform::Handle<platform::Transform> rope;
    // Metres between the rope's end and this object.
    float gap = 0;

    static void describe(platform::TypeBuilder<RopeEnd>& type);

    void onFrame() override;
};

}  // namespace game
