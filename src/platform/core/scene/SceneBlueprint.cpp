/*
 * Turns a blueprint into live scene objects in three passes: create the objects with their
 * components, run the field setters, then wake the roots. BuiltObjects collects what the first
 * pass makes, at the blueprint's own indices, so that setters can turn an index or slot into a
 * pointer in the second. Both instantiate functions go through build; the template one also passes
 * a callback that poses the root while it is still inactive.
 */
#include "platform/core/scene/SceneBlueprint.h"

#include "platform/core/engine/Behaviour.h"
#include "platform/core/engine/Engine.h"
#include "platform/core/scene/FieldCodec.h"

#include <functional>

namespace platform {
namespace {

class BuiltObjects final : public LiveObjects {
public:
    explicit BuiltObjects(const SceneBlueprint& blueprint) : blueprint_(blueprint) {
        objects.reserve(blueprint.objects.size());
        components.reserve(blueprint.components.size());
    }
    SceneObject* object(int index) const override { return objects[static_cast<size_t>(index)]; }
    Component* component(ComponentSlot slot) const override {
        // A negative component index stands for the object's transform, which has no
        // ComponentPlan. Other indices count from the object's firstComponent: with a run starting
        // at 40, slot component 2 is components[42].
        if (slot.component < 0) return &objects[static_cast<size_t>(slot.object)]->transform();
        const ObjectPlan& plan = blueprint_.objects[static_cast<size_t>(slot.object)];
        return components[plan.firstComponent + static_cast<size_t>(slot.component)];
    }

    std::vector<SceneObject*> objects;
    // In blueprint order, like SceneBlueprint::components.
    std::vector<Component*> components;

private:
    const SceneBlueprint& blueprint_;
};

// `place` runs on each root once its fields are set and before it wakes.
std::vector<SceneObject*> build(const SceneBlueprint& blueprint, Engine& engine, Scene& scene,
                                const std::function<void(SceneObject&)>& place) {
    BuiltObjects built(blueprint);
    std::vector<SceneObject*> roots;
    for (const ObjectPlan& plan : blueprint.objects) {
        // Hierarchy pre-order guarantees that the parent is already in built.objects here.
        Transform* parent = plan.parent < 0 ? nullptr : &built.objects[static_cast<size_t>(plan.parent)]->transform();
        SceneObject& object = engine.createObject(plan.name, scene, parent);
        object.setTag(plan.tag);
        object.setLayer(plan.layer);
        if (parent)
            object.setActive(plan.active);
        else {
            // Inactive until the last pass, whatever the plan says; waking now would run creation
            // calls before the fields are set. Children can take their flag at once, being under
            // an inactive root.
            object.setActive(false);
            roots.push_back(&object);
        }
        Transform& transform = object.transform();
        transform.setLocalPosition(plan.position);
        transform.setLocalEulerAngles(plan.rotation);
        transform.setLocalScale(plan.scale);
        for (const ComponentPlan& component : blueprint.componentsOf(plan)) {
            Component& added = object.addComponent(component.type->create(), component.type);
            // The flag reaches behaviours alone; on a component of another kind it has no effect
            // here.
            if (!component.enabled)
                if (auto* behaviour = dynamic_cast<Behaviour*>(&added)) behaviour->setEnabled(false);
            built.components.push_back(&added);
        }
        built.objects.push_back(&object);
    }
    // Fields last, so references can point anywhere in the scene.
    for (size_t c = 0; c < blueprint.components.size(); ++c)
        if (const auto& setters = blueprint.components[c].setters)
            for (const FieldSetter& setter : *setters) setter(*built.components[c], built);
    for (size_t i = 0; i < blueprint.objects.size(); ++i)
        if (blueprint.objects[i].parent < 0) {
            if (place) place(*built.objects[i]);
            built.objects[i]->setActive(blueprint.objects[i].active);
        }
    return roots;
}

}  // namespace

std::vector<SceneObject*> instantiate(const SceneBlueprint& blueprint, Engine& engine, Scene& scene) {
    return build(blueprint, engine, scene, {});
}

SceneObject& instantiate(Engine& engine, const ObjectTemplate& objectTemplate, glm::vec3 position,
                         glm::quat rotation, Transform* parent) {
    if (!objectTemplate) throw MissingReference("an object template is not set");
    // Placed before it wakes, so its creation calls see where it stands.
    const auto roots = build(*objectTemplate.blueprint, engine, engine.activeScene(), [&](SceneObject& root) {
        root.transform().setPosition(position);
        root.transform().setRotation(rotation);
        if (parent) root.transform().setParent(parent, true);
    });
    // The compiler lays out a template as one object without its grid, so there is a single root.
    return *roots.front();
}

}  // namespace platform
