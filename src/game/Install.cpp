/*
 * Plugs the game into an engine in two phases. The first declares the settings and registers the
 * types, one list per folder, then gives buttons their click sound. The second reads the player's
 * saved choices and applies them to audio and rendering.
 */
#include "game/Install.h"

#include "game/flow/FlowTypes.h"
#include "game/flow/LevelSelection.h"
#include "game/flow/MainMenuUI.h"
#include "game/flow/PlayerSettings.h"
#include "game/flow/Sounds.h"
#include "game/machines/MachineAxes.h"
#include "game/machines/MachineSelector.h"
#include "game/machines/MachineTypes.h"
#include "game/missions/MissionTypes.h"
#include "game/tasks/TaskTypes.h"
#include "platform/core/engine/Engine.h"
#include "platform/frontend/ui/Ui.h"
#include "platform/frontend/visual/RenderBackend.h"
#include "platform/services/audio/Audio.h"

namespace game {

void install(platform::Engine& engine) {
    PlayerSettings::declareSettings(engine.settings());
    addMachineAxes(engine.settings());
    addFlowTypes(engine.types());
    addMachineTypes(engine.types());
    addTaskTypes(engine.types());
    addMissionTypes(engine.types());
    // These play a click of their own in every handler.
    installButtonClicks(engine.system<platform::Ui>(), engine.system<platform::Audio>(), engine.assets(),
                        {typeid(MainMenuUI), typeid(LevelSelection), typeid(MachineSelector)});
}

// Reads through the settings that install declared, so install has to come first; the values read
// go straight to the systems and no copy is kept here.
void configure(platform::Engine& engine) {
    PlayerSettings::read(engine.settings(), engine.prefs())
        .apply(engine.system<platform::Audio>(), engine.findSystem<platform::RenderBackend>());
}

}  // namespace game
