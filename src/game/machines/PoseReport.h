#pragma once

#include <vector>

#include "platform/core/engine/Behaviour.h"
#include "platform/core/engine/Object.h"
#include "platform/core/engine/Transform.h"

namespace platform {
template <class T>
class TypeBuilder;
}

namespace game {

// Writes the local angles and world positions of some transforms to the log on request, so
// scripted runs can check that machine joints and loads moved.
class PoseReport : public platform::Behaviour {
public:
    std::vector<platform::Handle<platform::Transform>> targets;

    static void describe(platform::TypeBuilder<PoseReport>& type);

    // One line a target: "pose <name>: <local Euler x y z> at <world x y z>".
    void LogPoses();
};

}  // namespace game
