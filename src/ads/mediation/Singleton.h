#pragma once

#include <functional>

#include "platform/core/engine/Behaviour.h"
#include "platform/core/engine/Object.h"

namespace ads {

// The ad singletons' registration when created: the first one registers, runs `onRegistered`
// and survives scene loads; a later one removes its own object. Should onRegistered throw,
// the object is not kept, as the instance is not complete.
template <class T, class OnRegistered>
void registerOrRemove(platform::Handle<T>& instance, T& self, OnRegistered onRegistered) {
    if (!instance) {
        instance = &self;
        onRegistered();
        self.dontDestroyOnLoad(self.sceneObject());
    } else if (instance.get() != &self) {
        self.destroy(self.sceneObject());
    }
}

// The first component on an active object of the running engine that `matches`, or null.
platform::Component* findActiveComponent(const std::function<bool(const platform::Component&)>& matches);

// The registered instance; when there is none, the first active one in the loaded scenes is
// registered and kept across loads. Null when there is none at all.
template <class T>
T* adoptInstance(platform::Handle<T>& instance) {
    if (!instance) {
        platform::Component* candidate = findActiveComponent(
            [](const platform::Component& component) { return dynamic_cast<const T*>(&component) != nullptr; });
        if (T* found = dynamic_cast<T*>(candidate)) {
            instance = found;
            found->dontDestroyOnLoad(found->sceneObject());
        }
    }
    return instance.get();
}

}  // namespace ads
