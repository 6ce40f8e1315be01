#pragma once

#include <cstddef>

#include "platform/core/engine/Behaviour.h"
#include "platform/core/engine/SlotList.h"
#include "platform/frontend/visual/RenderWorld.h"

namespace platform {

// A component of kind T that is on T's RenderWorld list exactly while it is enabled on an
// active object. A subclass that overrides onEnable or onDisable calls these too.
template <class T>
class Drawable : public Behaviour {
public:
    void onEnable() override {
        if (RenderWorld* world = RenderWorld::current()) world->add(static_cast<T&>(*this));
    }
    void onDisable() override {
        if (RenderWorld* world = RenderWorld::current()) world->remove(static_cast<T&>(*this));
    }

private:
    friend class RenderList<T>;
    std::size_t renderSlot_ = unlistedSlot;
};

}  // namespace platform
