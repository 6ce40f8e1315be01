#pragma once

namespace platform {
class TypeRegistry;
}

namespace game {

// The hand-work jobs: bricks and cement, concrete, part placement, drag-and-drop delivery.
void addTaskTypes(platform::TypeRegistry& types);

}  // namespace game
