#include "game/flow/MissionUI.h"

#include <stdexcept>
#include <string>

#include "game/flow/LevelManager.h"
#include "game/flow/Preferences.h"
#include "platform/core/engine/Engine.h"
#include "platform/core/scene/FieldCodec.h"
#include "platform/frontend/ui/Text.h"

namespace game {

void MissionUI::describe(platform::TypeBuilder<MissionUI>& type) {
    type.field("txtMission", &MissionUI::txtMission)
        .field("panelMission", &MissionUI::panelMission)
        .field("missions", &MissionUI::missions)
        .method("btnOpenBriefing", &MissionUI::btnOpenBriefing)
        .method("btnCloseBriefing", &MissionUI::btnCloseBriefing);
}

// A level without a briefing ends this call with an error line rather than reading past the list.
void MissionUI::onFirstFrame() {
    panelMission->setActive(true);
    // The level loader may not have corrected an out-of-range saved level yet.
    if (LevelManager* levels = engine().findComponent<LevelManager>()) levels->levelToPlay();
    const int level = Preferences::Instance()->Level();
    if (level < 1 || static_cast<std::size_t>(level) > missions.size())
        throw std::out_of_range("missions has no briefing for level " + std::to_string(level));
    txtMission->text = missions[static_cast<std::size_t>(level - 1)];
}

void MissionUI::btnOpenBriefing() { panelMission->setActive(true); }

void MissionUI::btnCloseBriefing() { panelMission->setActive(false); }

}  // namespace game
