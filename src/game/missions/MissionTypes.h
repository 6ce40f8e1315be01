#pragma once

namespace platform {
class TypeRegistry;
}

namespace game {

// Mission triggers, level phase switches, job counters and cut-scenes.
void addMissionTypes(platform::TypeRegistry& types);

}  // namespace game
