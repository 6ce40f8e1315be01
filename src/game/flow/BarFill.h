#pragma once

#include "platform/core/engine/Behaviour.h"
#include "platform/core/engine/Object.h"
#include "platform/core/engine/TypeRegistry.h"

namespace platform {
class Image;
}

namespace game {

// Fills a bar from empty to full over `seconds` of game time, so a screen that waits (the
// splash) shows that it is getting somewhere.
class BarFill : public platform::Behaviour {
public:
    platform::Handle<platform::Image> bar;
    float seconds = 3;

    static void describe(platform::TypeBuilder<BarFill>& type);
    void onFirstFrame() override;
};

}  // namespace game
