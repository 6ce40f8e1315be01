#pragma once

#include <stdexcept>
#include <initializer_list>
#include <string>

#include <glm/glm.hpp>

#include "platform/core/engine/SceneObject.h"
#include "platform/core/time/GameClock.h"
#include "platform/core/scene/SceneManager.h"
#include "support/TestWorld.h"

namespace missions_testing {

// A level controller with what it needs to take a level complete, and no ads.
inline std::string controllerObjects() {
    return R"({ "id": "levelRoot", "name": "Level1" },
        { "name": "Levels", "components": [ { "type": "LevelManager", "Levels": [ { "ref": "levelRoot" } ] } ] },
        { "name": "Panels", "children": [
            { "id": "play", "name": "GamePlay" },
            { "id": "complete", "name": "LevelComplete", "active": false, "children": [ { "id": "next", "name": "Next" } ] },
            { "id": "wait", "name": "PleaseWait", "active": false } ] },
        { "name": "GameManager", "components": [ { "type": "GameManager", "pnLevelComplete": { "ref": "complete" },
            "pnGamePlay": { "ref": "play" }, "nextButton": { "ref": "next" }, "pnPleaseWait": { "ref": "wait" } } ] })";
}

// A machine tagged "Mycar" (or `tag`) moved by the game, at `path` names below its root.
inline std::string machine(const std::string& name, const std::string& tag = "Mycar") {
    return R"({ "name": ")" + name + R"(", "tag": ")" + tag + R"(", "position": [0, 0, -50],
        "components": [ { "type": "BoxCollider" }, { "type": "RigidBody", "isKinematic": true } ] })";
}

// Scene-data objects joined into one list.
inline std::string objects(std::initializer_list<std::string> parts) {
    std::string joined;
    for (const std::string& part : parts) {
        if (!joined.empty()) joined += ", ";
        joined += part;
    }
    return joined;
}

// A scene of the given objects, loaded, with the first frame run.
class MissionRig {
public:
    void load(const std::string& objects) {
        world.usePrefs();
        world.writeScene("Mission", R"({ "objects": [ )" + objects + " ] }");
        if (!world.scenes().loadNow("Mission")) throw std::runtime_error(world.logText());
        world.step();
    }
    platform::SceneObject& object(const std::string& path) {
        if (platform::SceneObject* found = world.find(path)) return *found;
        throw std::runtime_error("no active object " + path + " in:\n" + world.logText());
    }
    // Lines that are exactly `message` (after the time stamp).
    int said(const std::string& message) const {
        int matches = 0;
        for (const std::string& line : world.lines()) matches += line.ends_with("] " + message);
        return matches;
    }
    // Any object of that name, active or not.
    platform::SceneObject& anyNamed(const std::string& name) {
        platform::SceneObject* found = nullptr;
        world.forEachObject([&](platform::SceneObject& candidate) {
            if (candidate.name() == name) found = &candidate;
            return found == nullptr;
        });
        if (!found) throw std::runtime_error("no object " + name);
        return *found;
    }
    bool shown(const std::string& path) { return world.find(path) != nullptr; }
    template <class T>
    T& component(const std::string& path) {
        if (T* found = object(path).getComponent<T>()) return *found;
        throw std::runtime_error(path + " has no such component");
    }
    // Puts the mover where `place` is (or away from everything), then runs one physics step.
    void moveInto(const std::string& mover, const std::string& place) { moveTo(mover, object(place).transform().position()); }
    void moveAway(const std::string& mover) { moveTo(mover, {0, 0, -50}); }
    void moveTo(const std::string& mover, glm::vec3 where) {
        object(mover).transform().setPosition(where);
        world.stepFrame(platform::GameClock::fixedDeltaTime);
    }

    testing_support::TestWorld world;
};

}  // namespace missions_testing
