#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/engine/TypeRegistry.h"

namespace platform {

class Engine;
class Scene;
class SceneObject;
class Transform;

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
    // The object's components: a run of SceneBlueprint::components.
    size_t firstComponent = 0;
    size_t componentCount = 0;
};

// A checked scene, ready to be built as often as needed. Objects are in hierarchy pre-order,
// so a parent always comes before its children.
struct SceneBlueprint {
    std::string name;
    std::string file;
    std::vector<std::string> libraries;  // the prefab library and list files it was built from
    std::vector<ObjectPlan> objects;
    // Every object's components, object after object: one allocation, not one per object.
    std::vector<ComponentPlan> components;

    std::span<const ComponentPlan> componentsOf(const ObjectPlan& object) const {
        return {components.data() + object.firstComponent, object.componentCount};
    }
};

// Makes the blueprint's objects in `scene` and fills their fields. Roots are built inactive and
// take their own active flag last, so in a live scene the creation calls see finished objects.
// Returns the roots.
std::vector<SceneObject*> instantiate(const SceneBlueprint& blueprint, Engine& engine, Scene& scene);

// A scene object template: an object of scene data (a prefab, or an object of the file) that
// behaviours copy at run time. Scene data: {"prefab": "name"} or {"ref": "id"}.
struct ObjectTemplate {
    std::shared_ptr<const SceneBlueprint> blueprint;
    explicit operator bool() const { return blueprint != nullptr; }
};

// A copy of the template in the active scene, at a world pose, under `parent` if given (world
// pose kept). Throws MissingReference for an unset template.
SceneObject& instantiate(Engine& engine, const ObjectTemplate& objectTemplate, glm::vec3 position,
                         glm::quat rotation, Transform* parent = nullptr);

}  // namespace platform
