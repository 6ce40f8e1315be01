/*
 * Registers the flow and menu behaviours with the engine's type registry, along with reset
 * functions for state that lives outside any single object. Each behaviour is registered under a
 * string equal to its class name. A new behaviour for this folder needs its include and its line
 * here.
 */
#include "game/flow/FlowTypes.h"

#include "game/flow/ActionFeedback.h"
#include "game/flow/BackAction.h"
#include "game/flow/BarFill.h"
#include "game/flow/Credits.h"
#include "game/flow/DeviceHint.h"
#include "game/flow/DontDestroyOnLoad.h"
#include "game/flow/GuidingHand.h"
#include "game/flow/GameManager.h"
#include "game/flow/KeyPressPaused.h"
#include "game/flow/LevelManager.h"
#include "game/flow/LevelScore.h"
#include "game/flow/LevelSelection.h"
#include "game/flow/LoadingScene.h"
#include "game/flow/LoadingScene2.h"
#include "game/flow/MainMenuUI.h"
#include "game/flow/MissionUI.h"
#include "game/flow/PopUp.h"
#include "game/flow/Preferences.h"
#include "game/flow/SettingsPanel.h"
#include "game/flow/SplashScene.h"
#include "game/flow/StayAwake.h"

namespace game {

void addFlowTypes(platform::TypeRegistry& types) {
    // Preferences and ActionFeedback are not added as types below, so their static state is
    // registered for clearing here. Behaviours such as GameManager and DontDestroyOnLoad do the
    // same through classState in their own describe.
    types.addClassState([] { Preferences::_instance.reset(); });
    types.addClassState(&ActionFeedback::forget);
    types.add<SplashScene>("SplashScene");
    types.add<LoadingScene>("LoadingScene");
    types.add<LoadingScene2>("LoadingScene2");
    types.add<DontDestroyOnLoad>("DontDestroyOnLoad");
    types.add<StayAwake>("StayAwake");
    types.add<MainMenuUI>("MainMenuUI");
    types.add<LevelSelection>("LevelSelection");
    types.add<LevelManager>("LevelManager");
    types.add<GameManager>("GameManager");
    types.add<LevelScore>("LevelScore");
    types.add<MissionUI>("MissionUI");
    types.add<PopUp>("PopUp");
    types.add<KeyPressPaused>("KeyPressPaused");
    types.add<Credits>("Credits");
    types.add<BackAction>("BackAction");
    types.add<BarFill>("BarFill");
    types.add<SettingsPanel>("SettingsPanel");
    types.add<DeviceHint>("DeviceHint");
    types.add<GuidingHand>("GuidingHand");
}

}  // namespace game
