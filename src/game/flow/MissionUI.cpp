#include "game/flow/MissionUI.h"

#include "game/flow/Preferences.h"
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
    txtMission->text = missions.at(static_cast<std::size_t>(Preferences::Instance()->Level() - 1));
}

void MissionUI::btnOpenBriefing() { panelMission->setActive(true); }

void MissionUI::btnCloseBriefing() { panelMission->setActive(false); }

}  // namespace game
