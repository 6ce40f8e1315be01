#pragma once

#include <string>
#include <vector>

#include "platform/core/engine/Behaviour.h"
#include "platform/core/engine/Object.h"
#include "platform/core/engine/SceneObject.h"
#include "platform/core/engine/TypeRegistry.h"

namespace platform {
class Text;
}

namespace game {

// The level's briefing: shown with the saved level's text when the level starts; it does not
// pause the game.
class MissionUI : public platform::Behaviour {
public:
    platform::Handle<platform::Text> txtMission;
    platform::Handle<platform::SceneObject> panelMission;
    // Element n - 1 for level n.
    std::vector<std::string> missions;

    static void describe(platform::TypeBuilder<MissionUI>& type);

    void onFirstFrame() override;

    void btnOpenBriefing();
    void btnCloseBriefing();
};

}  // namespace game
