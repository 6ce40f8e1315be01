#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/scene/TypeRegistry.h"

namespace platform {

class Engine;
class Scene;

struct ComponentPlan {
    const TypeInfo* type = nullptr;
    bool enabled = true;
    // Shared by grid copies of the same component data.
    std::shared_ptr<const std::vector<FieldSetter>> setters;
};

struct ObjectPlan {
    std::string name;
    std::string tag = "Untagged";
    int layer = 0;
    bool active = true;
    glm::vec3 position{0};
    glm::vec3 rotation{0};
    glm::vec3 scale{1};
    int parent = -1;
    std::vector<ComponentPlan> components;
};

// A checked scene, ready to be built as often as needed. Objects are in hierarchy pre-order,
// so a parent always comes before its children.
struct SceneBlueprint {
    std::string name;
    std::string file;
    std::vector<ObjectPlan> objects;
};

// Makes the blueprint's objects in `scene` (which is not live yet) and fills their fields.
void instantiate(const SceneBlueprint& blueprint, Engine& engine, Scene& scene);

}  // namespace platform
