#include "game/flow/FlowTypes.h"

#include "game/flow/DontDestroyOnLoad.h"
#include "game/flow/LevelManager.h"
#include "game/flow/LevelSelection.h"
#include "game/flow/LoadingScene.h"
#include "game/flow/MainMenuUI.h"
#include "game/flow/Preferences.h"
#include "game/flow/SplashScene.h"
#include "game/flow/StayAwake.h"

namespace game {

void addFlowTypes(platform::TypeRegistry& types) {
    types.addClassState([] { Preferences::_instance.reset(); });
    types.add<SplashScene>("SplashScene");
    types.add<LoadingScene>("LoadingScene");
    types.add<DontDestroyOnLoad>("DontDestroyOnLoad");
    types.add<StayAwake>("StayAwake");
    types.add<MainMenuUI>("MainMenuUI");
    types.add<LevelSelection>("LevelSelection");
    types.add<LevelManager>("LevelManager");
}

}  // namespace game
