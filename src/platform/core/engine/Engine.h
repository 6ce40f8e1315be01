#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/engine/EngineSystem.h"
#include "platform/core/engine/Log.h"
#include "platform/core/engine/Scene.h"
#include "platform/core/engine/SceneObject.h"
#include "platform/core/engine/Scheduler.h"
#include "platform/core/engine/SlotList.h"
#include "platform/core/time/GameClock.h"

namespace platform {

class Assets;
class Device;
class Settings;
class PreferenceStore;
class SceneManager;
class TypeRegistry;

// Owns every scene object, the scenes and the engine services, and runs the frame:
//   1. systems' beginFrame (input)
//   2. fixed steps while 0.02 s of game time is due: behaviours' onPhysicsStep, then physicsStep
//   3. onFirstFrame for behaviours not yet started, then onFrame for every started one
//   4. delayed calls and routines (Scheduler), then systems' afterSchedule (tweens)
//   5. systems' lateWork (scene load requests), then deferred destruction
//   6. systems' endFrame (render)
// One Engine exists at a time; Engine::current() reaches it from plain game classes. An engine
// made alone has no systems, no device and no scene manager: platform::install (Install.h)
// adds them, and the game's install functions add its types.
class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& current();
    static bool exists();

    Log& log() { return log_; }
    GameClock& clock() { return clock_; }
    Scheduler& scheduler() { return scheduler_; }
    TypeRegistry& types() { return *types_; }
    Assets& assets() { return *assets_; }
    Device& device();
    SceneManager& scenes();
    // Set by platform::install.
    void setDevice(std::shared_ptr<Device> device) { device_ = std::move(device); }
    void setScenes(SceneManager& scenes) { scenes_ = &scenes; }
    // The run's settings: each install declares its keys here (Settings::declare), then the
    // application applies the file and flags to a copy and sets it back. Game code reads the
    // ones the build leaves open (ad units, feed hosts) here.
    const Settings& settings() const { return *settings_; }
    Settings& settings() { return *settings_; }
    void setSettings(const Settings& settings);

    // The preference store; set by the application (absent in plain engine tests).
    PreferenceStore& prefs();
    void setPrefs(std::shared_ptr<PreferenceStore> store) { prefs_ = std::move(store); }
    // Systems run their hooks in the order they were added.
    template <class S>
    S& addSystem(std::unique_ptr<S> system) {
        S& added = *system;
        systems_.push_back(std::move(system));
        return added;
    }
    // The engine's system of type S (input, physics, tweens, ...); see platform/frontend/install/Install.cpp.
    template <class S>
    S& system() {
        return requireSystemIn<S>(systems_);
    }
    template <class S>
    S* findSystem() {
        return findSystemIn<S>(systems_);
    }
    const EngineSystems& systems() const { return systems_; }

    // Objects are made in the active scene unless a parent or a scene is given.
    SceneObject& createObject(std::string name, Transform* parent = nullptr);
    SceneObject& createObject(std::string name, Scene& scene, Transform* parent);
    // Deferred to the end of the frame; the object and its children stay usable until then.
    void destroy(SceneObject& object);
    void destroy(Component& component);
    void dontDestroyOnLoad(SceneObject& object);

    // Active objects only, searched in hierarchy order, active scene first. A name with "/"
    // is a path from a root ("Canvas/Menu/btn_Play").
    SceneObject* find(std::string_view nameOrPath) const;
    // The first component of type T on an active object, in hierarchy order.
    template <class T>
    T* findComponent() const {
        T* found = nullptr;
        forEachObject([&](SceneObject& object) {
            if (!found && object.activeInHierarchy()) found = object.getComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    // The same search with a test in place of the type, so that a template in a header can
    // search without including this one.
    Component* findComponentWhere(const std::function<bool(const Component&)>& matches) const;
    // Visits every object of the active and the surviving scene in hierarchy order until
    // the visitor returns false.
    void forEachObject(const std::function<bool(SceneObject&)>& visitor) const;
    // Objects those searches have visited since the engine began: a frame path that needs no
    // search adds none, however big the scene.
    std::uint64_t searchVisits() const { return searchVisits_; }

    Scene& activeScene() { return *activeScene_; }
    Scene& persistentScene() { return persistentScene_; }

    // One frame of `realDeltaSeconds` of real time.
    void step(double realDeltaSeconds);
    void requestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }
    // Tells the watchers (TransformWatcher) of every transform that moved since the last
    // report, and of every transform below one; the physics step starts with it.
    void reportMovedTransforms();

    // Calls into a behaviour go through here: an exception ends that call with an error line.
    template <class F>
    void callBehaviour(Component& behaviour, const char* call, F&& body) {
        try {
            body();
        } catch (const std::exception& error) {
            logBehaviourError(behaviour, call, error);
        }
    }
    void logBehaviourError(const Component& component, const char* call, const std::exception& error);

    // Used by the scene manager: a new scene is built while not live, then goes live at once.
    std::unique_ptr<Scene> beginScene(std::string name, int buildIndex);
    void replaceActiveScene(std::unique_ptr<Scene> scene);
    void goLive(Scene& scene);

    // Used by SceneObject, Transform and Behaviour.
    void setActive(SceneObject& object, bool active);
    void reparent(Transform& child, Transform* parent, bool keepWorldPose);
    void transformMoved(Transform& transform);
    void componentAdded(Component& component);
    void behaviourEnabledChanged(Behaviour& behaviour);
    const std::vector<Behaviour*>& behaviours() const { return behaviours_; }

private:
    static Behaviour* asBehaviour(Component* component);
    void runFixedSteps();
    void runStarts();
    static bool earlierListed(const Handle<Behaviour>& a, const Handle<Behaviour>& b);
    void mergeQueuedStarts(std::vector<Handle<Behaviour>>& due, size_t next);
    void queueStart(Behaviour& behaviour);
    void runFrameCalls();
    void flushDestruction();
    void destroyNow(SceneObject& object);
    void destroyAll(const std::vector<SceneObject*>& objects);
    void destroyCallingOut(const std::vector<SceneObject*>& objects);
    void unlist(Behaviour& behaviour);
    void compactBehaviours();
    void collectActivation(SceneObject& top, std::vector<SceneObject*>& changed);
    void markActive(SceneObject& object, bool parentActive, std::vector<SceneObject*>& changed);
    void runActivationCalls(const std::vector<SceneObject*>& changed);
    void destroyComponentNow(Component& component);
    void collectSubtree(SceneObject& object, std::vector<SceneObject*>& out) const;
    void refreshActiveState(SceneObject& top);
    void tearDown(Scene& scene);
    void releaseObject(SceneObject& object);
    bool visit(SceneObject& object, const std::function<bool(SceneObject&)>& visitor) const;
    static void tellWatchers(const Transform& moved);

    Log log_;
    GameClock clock_;
    Scheduler scheduler_;
    std::unique_ptr<TypeRegistry> types_;
    std::unique_ptr<Assets> assets_;
    // Services of higher layers, made by platform::install; shared_ptr so that this layer
    // needs only their names.
    std::shared_ptr<Device> device_;
    SceneManager* scenes_ = nullptr;
    std::shared_ptr<PreferenceStore> prefs_;
    std::unique_ptr<Settings> settings_;
    EngineSystems systems_;

    std::unique_ptr<Scene> activeScene_;
    Scene persistentScene_{"DontDestroyOnLoad", -1};
    std::vector<std::unique_ptr<SceneObject>> objects_;
    // In creation order; removed ones are nulled and compacted after destruction.
    std::vector<Behaviour*> behaviours_;
    std::vector<Behaviour*> frameCalls_;
    std::vector<Behaviour*> physicsCalls_;
    bool behavioursRemoved_ = false;
    // Live behaviours whose onFirstFrame is still due, so the passes need not look for them.
    std::vector<Handle<Behaviour>> pendingStarts_;
    std::vector<Handle<SceneObject>> pendingObjects_;
    std::vector<Handle<Component>> pendingComponents_;
    SlotList<Transform, &Transform::movedSlot_> movedTransforms_;
    bool quitRequested_ = false;
    mutable std::uint64_t searchVisits_ = 0;
};

}  // namespace platform
