/*
 * Holds a scene node's data and finds its components by C++ type. getComponent and its variants
 * walk components_ in the order of adding and put each one to componentAs, which keeps its
 * dynamic_cast results in the component's type entry where it can. The object owns its components,
 * the transform included, while the engine and the scene are plain pointers.
 */
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/engine/Component.h"
#include "platform/core/engine/Object.h"
#include "platform/core/engine/Transform.h"

namespace platform {

class Engine;
class Scene;
struct TypeInfo;

// A node of a scene: name, tag, layer, active flag, a transform and components.
// Made and destroyed only through the Engine.
class SceneObject final : public Object {
public:
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void setLayer(int layer) { layer_ = layer; }

    bool activeSelf() const { return activeSelf_; }
    // Active itself, every parent active, and in a scene that is live.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);

    Transform& transform() const { return *transform_; }
    Scene& scene() const { return *scene_; }
    Engine& engine() const { return *engine_; }
    // "Parent/Child/Name" from the scene root, for messages and scripts.
    std::string path() const;
    int rootIndex() const;

    template <class T, class... Args>
    T& addComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        // Done here because only the template knows T, and before attach, which tells the engine
        // of the component.
        if constexpr (std::is_base_of_v<Behaviour, T>) noteEngineCalls(added);
        attach(std::move(component), nullptr);
        return added;
    }
    Component& addComponent(std::unique_ptr<Component> component, const TypeInfo* type);

    template <class T>
    T* getComponent() const {
        // The transform comes first, so asking for Transform ends at the first step. T may also be
        // a base class, and then the earliest added match wins.
        for (const auto& component : components_)
            if (T* match = componentAs<T>(*component)) return match;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> matches;
        for (const auto& component : components_)
            if (T* match = componentAs<T>(*component)) matches.push_back(match);
        return matches;
    }
    template <class T>
    T* getComponentInChildren() const;
    Component* getComponent(std::string_view typeName) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    bool destroyRequested() const { return destroyRequested_; }

private:
    friend class Engine;

    SceneObject(Engine& engine, Scene& scene, std::string name);
    void attach(std::unique_ptr<Component> component, const TypeInfo* type);

    Engine* engine_;
    Scene* scene_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    // False until the engine sets it, even though activeSelf_ starts true.
    bool activeInHierarchy_ = false;
    bool destroyRequested_ = false;
    // Not owned through this pointer: it leads to the transform that the constructor put first in
    // components_.
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    size_t poolIndex_ = 0;
};

// What dynamic_cast<T*> gives, from the type entry's answer once it has one.
template <class T>
T* componentAs(Component& component) {
    // T may be an interface outside the Component hierarchy; its answer is not remembered, so each
    // call pays for the dynamic_cast.
    if constexpr (!std::is_base_of_v<Component, T>) {
        return dynamic_cast<T*>(&component);
    } else {
        const TypeKinship* kinship = component.kinship();
        if (!kinship) return dynamic_cast<T*>(&component);
        const std::size_t index = TypeKinship::indexOf<T>();
        switch (kinship->answer(index)) {
            case TypeKinship::Answer::Yes: return static_cast<T*>(&component);
            case TypeKinship::Answer::No: return nullptr;
            case TypeKinship::Answer::Unknown: break;
        }
        T* match = dynamic_cast<T*>(&component);
        // Misses are remembered as well: once a type entry answers No for T, its other components
        // are passed over without a cast.
        kinship->remember(index, match != nullptr);
        return match;
    }
}

template <class T>
T* SceneObject::getComponentInChildren() const {
    // Depth first: with children A and B, a match anywhere below A wins over one on B itself. An
    // inactive object does not offer its own components.
    if (activeInHierarchy_)
        if (T* own = getComponent<T>()) return own;
    for (Transform* child : transform_->children())
        if (T* found = child->sceneObject().getComponentInChildren<T>()) return found;
    return nullptr;
}

}  // namespace platform
