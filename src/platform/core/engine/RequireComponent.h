#pragma once

#include <string>

#include "platform/core/engine/Errors.h"
#include "platform/core/engine/SceneObject.h"

namespace platform {

// A component the scene data must have put on `object`; its absence is a missing required
// reference, reported with the object and the type so the scene can be fixed.
template <class T>
T& requireComponent(const SceneObject& object, const char* typeName) {
    if (T* found = object.getComponent<T>()) return *found;
    throw MissingReference("\"" + object.path() + "\" has no " + typeName);
}

}  // namespace platform
