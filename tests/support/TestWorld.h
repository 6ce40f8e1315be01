#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/engine/EngineSystem.h"
#include "platform/core/engine/Fwd.h"
#include "platform/core/settings/Settings.h"

namespace testing_support {

// A unique directory under the system temp directory, removed with the object.
class TempDir {
public:
    TempDir();
    ~TempDir();
    const std::filesystem::path& path() const { return path_; }
    std::string file(const std::string& name) const { return (path_ / name).string(); }
    void write(const std::string& name, const std::string& text) const;

private:
    std::filesystem::path path_;
};

// The game's settings keys with their defaults, as the application's installs declare them.
// Makes an engine of its own for the installs: call it where no other engine exists.
platform::Settings gameSettings();

// A headless engine stepped with a fixed frame time, with its log captured, set up as the game
// sets itself up (platform, ad layer, game, the app's settings). Scenes come from a temp directory that tests fill with writeScene.
class TestWorld {
public:
    static constexpr double frameTime = 1.0 / 60.0;

    TestWorld();
    ~TestWorld();

    // Tests of the engine itself use it; the rest go through the members below, so that a
    // change to Engine.h does not rebuild every test.
    platform::Engine& engine() { return *engine_; }
    void step(int frames = 1);
    // One frame of `realDeltaSeconds` of real time (a fixed step, or none).
    void stepFrame(double realDeltaSeconds);
    // Steps until `seconds` of real (unscaled) run time have passed.
    void run(double seconds);
    // A tap at the centre of a UI object as a finger would, a frame for the press and one for
    // the release; false when no active object has that path.
    [[nodiscard]] bool tap(const std::string& path);

    // Writes "<name>.json" and lists the scene in the build (in the order written).
    void writeScene(const std::string& name, const std::string& json);
    const std::vector<std::string>& lines() const { return lines_; }
    std::vector<std::string> errors() const;
    bool logged(const std::string& text) const;
    int count(const std::string& text) const;
    std::string logText() const;
    // A preference store in the temp directory.
    void usePrefs();
    const TempDir& dir() const { return dir_; }

    // The engine's lookups and services, as Engine has them.
    platform::SceneObject* find(std::string_view nameOrPath) const;
    template <class T>
    T* findComponent() const {
        return dynamic_cast<T*>(findComponentWhere(
            [](const platform::Component& candidate) { return dynamic_cast<const T*>(&candidate) != nullptr; }));
    }
    void forEachObject(const std::function<bool(platform::SceneObject&)>& visitor) const;
    platform::SceneObject& createObject(std::string name, platform::Transform* parent = nullptr);
    void destroy(platform::SceneObject& object);
    void destroy(platform::Component& component);
    void dontDestroyOnLoad(platform::SceneObject& object);
    platform::Scene& activeScene();
    platform::Scene& persistentScene();
    template <class S>
    S& system() {
        return platform::requireSystemIn<S>(systems());
    }
    template <class S>
    S* findSystem() {
        return platform::findSystemIn<S>(systems());
    }
    // After the installed ones, as Engine::addSystem.
    template <class S>
    S& addSystem(std::unique_ptr<S> system) {
        S& added = *system;
        addEngineSystem(std::move(system));
        return added;
    }
    platform::SceneManager& scenes();
    platform::Assets& assets();
    platform::GameClock& clock();
    platform::Log& log();
    platform::Scheduler& scheduler();
    platform::TypeRegistry& types();
    platform::Device& device();
    platform::PreferenceStore& prefs();
    void setPrefs(std::shared_ptr<platform::PreferenceStore> store);
    platform::Settings& settings();
    void setSettings(const platform::Settings& settings);
    bool quitRequested() const;

private:
    const platform::EngineSystems& systems() const;
    void addEngineSystem(std::unique_ptr<platform::EngineSystem> system);
    platform::Component* findComponentWhere(const std::function<bool(const platform::Component&)>& matches) const;

    TempDir dir_;
    std::unique_ptr<platform::Engine> engine_;
    std::vector<std::string> scenes_;
    std::vector<std::string> lines_;
};

}  // namespace testing_support
