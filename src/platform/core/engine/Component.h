#pragma once

#include <string>
#include <typeinfo>

#include "platform/core/engine/Fwd.h"
#include "platform/core/engine/Object.h"
#include "platform/core/engine/TypeKinship.h"

namespace platform {

// Notes which engine calls a behaviour type overrides; called only for behaviour types, so it
// is defined in Behaviour.h, which their headers include.
template <class T>
void noteEngineCalls(T& made);

// The readable C++ name of a type, for messages.
std::string displayTypeName(const std::type_info& type);

// Anything attached to a scene object. Behaviours (game logic) derive from Behaviour.
class Component : public Object {
public:
    SceneObject& sceneObject() const { return *object_; }
    // Kept here too: behaviours reach it every frame.
    Transform& transform() const { return *transform_; }
    Engine& engine() const;
    // The registered type name ("SplashScene"), or the C++ name for unregistered types.
    std::string typeName() const;
    const TypeInfo* typeInfo() const { return type_; }
    // The registered type's answers to "is it a T", for getComponent; null when unregistered.
    const TypeKinship* kinship() const { return kinship_; }

protected:
    Component() = default;
    // Set by Behaviour, so the engine's hot loops need no dynamic_cast.
    bool isBehaviour_ = false;

private:
    friend class SceneObject;
    friend class Engine;

    SceneObject* object_ = nullptr;
    Transform* transform_ = nullptr;
    const TypeInfo* type_ = nullptr;
    const TypeKinship* kinship_ = nullptr;
    bool destroyRequested_ = false;
};

}  // namespace platform
