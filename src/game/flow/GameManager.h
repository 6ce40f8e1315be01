#pragma once

#include "platform/services/audio/AudioSource.h"
#include "platform/core/engine/Behaviour.h"
#include "platform/core/engine/Object.h"
#include "platform/core/engine/SceneObject.h"
#include "platform/core/engine/TypeRegistry.h"
#include "platform/core/time/Routine.h"

namespace platform {
class Slider;
}

namespace game {

class LevelManager;

// The level controller of "GamePlay": runs the in-level panels, pauses the clock, takes the
// level's outcome (the first one reported wins), applies the unlock rule and leads on to the
// next level, a replay or the main menu, asking the ad layer for ads at fixed moments.
class GameManager : public platform::Behaviour {
public:
    // The current controller. A weak handle, so a controller of an earlier load of the level
    // scene is never reached after it is gone.
    static platform::Handle<GameManager> instance;

    platform::Handle<platform::SceneObject> pnLevelComplete;
    platform::Handle<platform::SceneObject> pnGamePlay;
    platform::Handle<platform::SceneObject> pnGameOver;
    platform::Handle<platform::SceneObject> pnPause;
    platform::Handle<platform::SceneObject> nextButton;
    platform::Handle<platform::SceneObject> pnPleaseWait;
    platform::Handle<LevelManager> levelManager;
    bool isCompleted = false;
    bool isOver = false;
    platform::Handle<platform::Slider> slider;

    static void describe(platform::TypeBuilder<GameManager>& type);

    void onCreate() override;
    void onFirstFrame() override;

    void LevelComplete();
    void GameOver();

    void btn_Next();
    void btn_Replay();
    void btn_MainMenu();
    void btn_pause();
    void btn_resume();
    void btn_moreFun();
    void btn_More_Fun();
    void btn_rate_Now();

private:
    platform::Routine waitlevelComplete();
    platform::Routine waitGameOver();
    platform::Routine lateMenuGo();
    int levelCount() const;

    platform::Handle<platform::AudioSource> music;
};

}  // namespace game
