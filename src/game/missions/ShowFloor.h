#pragma once

#include "platform/core/engine/Behaviour.h"
#include "platform/core/engine/Object.h"

namespace platform {
class Slider;
template <class T>
class TypeBuilder;
}  // namespace platform

namespace game {

// Moved over a floor of hidden tiles tagged "floor": each tile it passes shows and counts
// once; past 800 tiles, level complete.
class ShowFloor : public platform::Behaviour {
public:
    int Counter = 0;
    platform::Handle<platform::Slider> slider;

    static void describe(platform::TypeBuilder<ShowFloor>& type);

    void onTriggerEnter(platform::Collider& other) override;
};

}  // namespace game
