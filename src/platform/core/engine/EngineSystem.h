#pragma once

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

}  // namespace platform
