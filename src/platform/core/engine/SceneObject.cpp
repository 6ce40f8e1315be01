/*
 * Builds a scene object around its transform, takes ownership of further components and answers
 * lookups by path, root place and type name. The constructor and attach set the same links on a
 * component (object, transform, type entry, kinship), and the lookup by name reads that type
 * entry. Activation is left to the engine.
 */
#include "platform/core/engine/SceneObject.h"

#include <algorithm>

#include "platform/core/engine/Engine.h"
#include "platform/core/engine/TypeRegistry.h"

namespace platform {

SceneObject::SceneObject(Engine& engine, Scene& scene, std::string name)
    : engine_(&engine), scene_(&scene), name_(std::move(name)) {
    // Wired by hand, not through attach, so the engine gets no componentAdded call for the
    // transform.
    auto transform = std::make_unique<Transform>();
    transform_ = transform.get();
    transform_->object_ = this;
    transform_->transform_ = transform_;
    transform_->type_ = engine.types().transformType();
    transform_->kinship_ = &transform_->type_->kinship;
    // Room for the transform and one more: most objects carry at least one component.
    components_.reserve(2);
    components_.push_back(std::move(transform));
}

void SceneObject::setActive(bool active) { engine_->setActive(*this, active); }

std::string SceneObject::path() const {
    std::string result = name_;
    for (Transform* up = transform_->parent(); up; up = up->parent()) result = up->sceneObject().name() + "/" + result;
    return result;
}

int SceneObject::rootIndex() const {
    const auto& roots = scene_->roots();
    const auto it = std::find(roots.begin(), roots.end(), this);
    // -1 means the object is not among its scene's roots.
    return it == roots.end() ? -1 : static_cast<int>(it - roots.begin());
}

Component& SceneObject::addComponent(std::unique_ptr<Component> component, const TypeInfo* type) {
    Component& added = *component;
    attach(std::move(component), type);
    return added;
}

void SceneObject::attach(std::unique_ptr<Component> component, const TypeInfo* type) {
    Component& added = *component;
    added.object_ = this;
    added.transform_ = transform_;
    added.type_ = type ? type : engine_->types().find(typeid(added));
    // Without a type entry there is no kinship, and componentAs falls back to dynamic_cast.
    added.kinship_ = added.type_ ? &added.type_->kinship : nullptr;
    components_.push_back(std::move(component));
    // Told last, so the engine finds the component linked and already in components().
    engine_->componentAdded(added);
}

Component* SceneObject::getComponent(std::string_view typeName) const {
    for (const auto& component : components_)
        if (component->typeInfo() && component->typeInfo()->name == typeName) return component.get();
    return nullptr;
}

}  // namespace platform
