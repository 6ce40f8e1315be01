#pragma once

#include <glm/glm.hpp>

#include "platform/core/engine/Behaviour.h"

namespace game {

// A steady spin about the world vertical, the other two angles held.
class Rotate : public platform::Behaviour {
public:
    void onFirstFrame() override;
    void onFrame() override;

private:
    glm::vec3 angle{0};
};

}  // namespace game
