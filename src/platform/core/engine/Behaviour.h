#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>

#include "platform/core/engine/Component.h"
#include "platform/core/engine/EngineSystem.h"
#include "platform/core/engine/Fwd.h"

namespace platform {

class Collider;
struct Collision;
struct PointerEvent;

// Which calls a behaviour's type overrides: the frame passes visit only those, and a teardown
// with no onDisable or onDestroy to run need not guard against what they could do.
struct EngineCalls {
    bool frame = true;
    bool physicsStep = true;
    bool teardown = true;
};

// Game logic attached to a scene object. The engine calls the virtuals below at fixed moments
// (see docs/architecture.md for the frame order):
//
//   onCreate       once, when the object is first active in the hierarchy (before onEnable)
//   onEnable       each time the behaviour becomes enabled on an active object
//   onFirstFrame   once, before the first onFrame, in the first frame it is enabled
//   onFrame        every frame while enabled on an active object (frame time may be 0)
//   onPhysicsStep  every 0.02 s of game time while enabled on an active object
//   onDisable      each time that stops being true, and before destruction
//   onDestroy      once, when the behaviour or its object is destroyed
//
// Physics, particles and UI events call the rest on every behaviour of the objects involved,
// after the physics step or during UI dispatch.
//
// An exception thrown from any of them (MissingReference above all) ends that call only:
// the engine logs it as an error line and the next call runs normally.
class Behaviour : public Component {
public:
    Behaviour() { isBehaviour_ = true; }

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // True between onEnable and onDisable.
    bool isActiveAndEnabled() const { return live_; }

    virtual void onCreate() {}
    virtual void onEnable() {}
    virtual void onFirstFrame() {}
    virtual void onFrame() {}
    virtual void onPhysicsStep() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}

    virtual void onTriggerEnter(Collider& /*other*/) {}
    virtual void onCollisionEnter(const Collision& /*collision*/) {}
    virtual void onParticleCollision(SceneObject& /*other*/) {}

    virtual void onPointerDown(const PointerEvent& /*event*/) {}
    virtual void onPointerUp(const PointerEvent& /*event*/) {}
    virtual void onPointerClick(const PointerEvent& /*event*/) {}
    virtual void onBeginDrag(const PointerEvent& /*event*/) {}
    virtual void onDrag(const PointerEvent& /*event*/) {}
    virtual void onEndDrag(const PointerEvent& /*event*/) {}
    virtual void onDrop(const PointerEvent& /*event*/) {}

    // Runs the registered method `method` after `delaySeconds` of game time. Throws
    // std::invalid_argument when the type registers no such method. Survives deactivation,
    // dies with the behaviour.
    void invoke(std::string_view method, double delaySeconds);
    void cancelInvoke();
    void cancelInvoke(std::string_view method);
    bool isInvoking(std::string_view method) const;

    // Runs the routine up to its first wait, then resumes it on game time. Stopped when the
    // object is deactivated or destroyed.
    void startRoutine(Routine routine);
    void stopAllRoutines();

    // The engine's services. Behaviours reach them here rather than through Engine.h, which
    // only the code that makes or finds objects includes.
    Log& log() const;
    GameClock& clock() const;
    template <class S>
    S& system() const {
        return requireSystemIn<S>(engineSystems());
    }
    template <class S>
    S* findSystem() const {
        return findSystemIn<S>(engineSystems());
    }
    Device& device() const;
    SceneManager& scenes() const;
    PreferenceStore& prefs() const;
    const Settings& settings() const;
    Assets& assets() const;
    // Deferred to the end of the frame, as Engine::destroy.
    void destroy(SceneObject& object) const;
    void destroy(Component& component) const;
    void dontDestroyOnLoad(SceneObject& object) const;

private:
    const EngineSystems& engineSystems() const;

    friend class Engine;
    friend class Scheduler;
    template <class T>
    friend void noteEngineCalls(T& made);

    EngineCalls calls_;
    bool startQueued_ = false;

    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool live_ = false;
    std::uint32_t routineEpoch_ = 0;
    // Set by the first startRoutine: stopping only such a behaviour's routines costs a sweep.
    bool ownsRoutines_ = false;
    // Places in the engine's lists: every behaviour, and those with a frame or physics-step call.
    size_t listIndex_ = 0;
    size_t frameIndex_ = 0;
    size_t physicsIndex_ = 0;
};

// Called where a component's concrete type is known (addComponent<T>, registered factories);
// a behaviour made anywhere else keeps every call.
template <class T>
void noteEngineCalls(T& made) {
    if constexpr (std::is_base_of_v<Behaviour, T>) {
        using Empty = void (Behaviour::*)();
        static_cast<Behaviour&>(made).calls_ = {!std::is_same_v<decltype(&T::onFrame), Empty>,
                                                !std::is_same_v<decltype(&T::onPhysicsStep), Empty>,
                                                !std::is_same_v<decltype(&T::onDisable), Empty> ||
                                                    !std::is_same_v<decltype(&T::onDestroy), Empty>};
    }
}

}  // namespace platform
