#pragma once

#include "platform/core/engine/Engine.h"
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
        self.engine().dontDestroyOnLoad(self.sceneObject());
    } else if (instance.get() != &self) {
        self.engine().destroy(self.sceneObject());
    }
}

// The registered instance; when there is none, the first active one in the loaded scenes is
// registered and kept across loads. Null when there is none at all.
template <class T>
T* adoptInstance(platform::Handle<T>& instance) {
    if (!instance) {
        platform::Engine& engine = platform::Engine::current();
        if (T* found = engine.findComponent<T>()) {
            instance = found;
            engine.dontDestroyOnLoad(found->sceneObject());
        }
    }
    return instance.get();
}

}  // namespace ads
