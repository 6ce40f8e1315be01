#pragma once

#include "platform/core/engine/Behaviour.h"

namespace platform {
template <class T>
class TypeBuilder;
}

namespace game {

// A passive marker with one flag, cleared when it starts.
class Ponit : public platform::Behaviour {
public:
    bool Assigned = false;

    static void describe(platform::TypeBuilder<Ponit>& type);

    void onFirstFrame() override;
};

}  // namespace game
