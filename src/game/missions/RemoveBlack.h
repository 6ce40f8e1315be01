#pragma once

#include "platform/core/engine/Behaviour.h"

namespace platform {
template <class T>
class TypeBuilder;
}

namespace game {

// A black overlay over a level's first 2 s.
class RemoveBlack : public platform::Behaviour {
public:
    static void describe(platform::TypeBuilder<RemoveBlack>& type);

    void onFirstFrame() override;
    void off();
};

}  // namespace game
