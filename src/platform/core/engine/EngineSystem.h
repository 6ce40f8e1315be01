#pragma once

#include <memory>
#include <typeinfo>
#include <vector>

namespace platform {

// A service that takes part in the frame (input, physics, tweens, scene loads, rendering, ...).
// The engine calls the hooks at fixed points of the frame, in the order the systems were
// added; see Engine::step.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual void beginFrame() {}          // 1. input, virtual controls, UI events
    virtual void physicsStep(double) {}   // 2. after the behaviours' physics steps
    virtual void afterSchedule() {}       // 4. after delayed calls and routines (tweens)
    virtual void lateWork() {}            // 5. before deferred destruction (scene loads)
    virtual void endFrame() {}            // 6. rendering
};

using EngineSystems = std::vector<std::unique_ptr<EngineSystem>>;

// The first of `systems` of type S, or null. Shared by Engine and Behaviour, so a behaviour
// finds systems without Engine.h.
template <class S>
S* findSystemIn(const EngineSystems& systems) {
    for (const auto& candidate : systems)
        if (auto* match = dynamic_cast<S*>(candidate.get())) return match;
    return nullptr;
}
// Throws std::logic_error naming the type.
[[noreturn]] void throwMissingSystem(const std::type_info& type);
template <class S>
S& requireSystemIn(const EngineSystems& systems) {
    if (S* found = findSystemIn<S>(systems)) return *found;
    throwMissingSystem(typeid(S));
}

}  // namespace platform
