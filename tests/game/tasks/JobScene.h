#pragma once

#include <string>

#include "support/TestWorld.h"

namespace tasks_testing {

// Scene objects of a one-level controller, so a job's report reaches a GameManager, which logs
// "Level Complete Fun". Saved level 1 (the store's default) is that level.
inline std::string levelControllerObjects() {
    return R"({ "id": "onlyLevel", "name": "OnlyLevel", "active": false },
        { "name": "Levels", "components": [ { "type": "LevelManager", "Levels": [ { "ref": "onlyLevel" } ] } ] },
        { "name": "Panels", "children": [
            { "id": "playing", "name": "Playing" },
            { "id": "complete", "name": "Complete", "active": false, "children": [ { "id": "next", "name": "Next" } ] },
            { "id": "wait", "name": "Wait" } ] },
        { "name": "Controller", "components": [ { "type": "GameManager",
            "pnLevelComplete": { "ref": "complete" }, "pnGamePlay": { "ref": "playing" }, "pnGameOver": { "ref": "complete" },
            "pnPause": { "ref": "complete" }, "nextButton": { "ref": "next" }, "pnPleaseWait": { "ref": "wait" } } ] })";
}

// Lines that are exactly `message` after the log's time stamp.
inline int said(const testing_support::TestWorld& world, const std::string& message) {
    int count = 0;
    for (const std::string& line : world.lines()) count += line.ends_with("] " + message);
    return count;
}

}  // namespace tasks_testing
