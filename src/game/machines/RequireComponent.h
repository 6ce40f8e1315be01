#pragma once

#include <string>

#include "platform/core/Errors.h"
#include "platform/core/SceneObject.h"

namespace game {

// A component the scene data must have put on `object`; its absence is a missing required
// reference, reported with the object and the type so the scene can be fixed.
template <class T>
T& requireComponent(const platform::SceneObject& object, const char* typeName) {
    if (T* found = object.getComponent<T>()) return *found;
    throw platform::MissingReference("\"" + object.path() + "\" has no " + typeName);
}

}  // namespace game
