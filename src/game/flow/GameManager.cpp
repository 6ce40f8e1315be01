/*
 * Drives a level from its first frame to its outcome and on to the next scene. Outcome calls set a
 * flag each and start a timed routine for the first one reported; button handlers switch panels,
 * change the clock and ask for scenes. Progress is read from and written to the shared
 * Preferences, which carry the chosen level over to the next scene. Ad calls go through one helper
 * that does nothing when there is no ad layer.
 */
#include "game/flow/GameManager.h"

#include "ads/mediation/TavrenSdk.h"
#include "game/flow/LevelManager.h"
#include "game/flow/Preferences.h"
#include "game/flow/Sounds.h"
#include "platform/services/audio/Audio.h"
#include "platform/core/engine/Engine.h"
#include "platform/services/device/Device.h"
#include "platform/core/scene/FieldCodec.h"
#include "platform/core/scene/SceneManager.h"
#include "platform/frontend/ui/Slider.h"

namespace game {

namespace {

constexpr double OutcomePanelSeconds = 2;
constexpr int MenuSteps = 50;
constexpr double MenuStepSeconds = 0.15;
constexpr double MenuTailSeconds = 0.5;

// Without the ad layer the game still plays: every ad moment is skipped, never the panel work
// or the scene change that follows it.
template <class F>
void withAds(F&& call) {
    if (ads::TavrenSdk* sdk = ads::TavrenSdk::Instance()) call(*sdk);
}

void showBanner() {
    withAds([](ads::TavrenSdk& sdk) { sdk.ShowBanner(); });
}
void hideBanner() {
    withAds([](ads::TavrenSdk& sdk) { sdk.HideBanner(); });
}
void showSequence(int id) {
    withAds([id](ads::TavrenSdk& sdk) { sdk.ShowSequence(id); });
}

}  // namespace

platform::Handle<GameManager> GameManager::instance;

void GameManager::describe(platform::TypeBuilder<GameManager>& type) {
    type.classState([] { instance.reset(); })
        .field("pnLevelComplete", &GameManager::pnLevelComplete)
        .field("pnGamePlay", &GameManager::pnGamePlay)
        .field("pnGameOver", &GameManager::pnGameOver)
        .field("pnPause", &GameManager::pnPause)
        .field("nextButton", &GameManager::nextButton)
        .field("pnPleaseWait", &GameManager::pnPleaseWait)
        .field("levelManager", &GameManager::levelManager)
        .field("isCompleted", &GameManager::isCompleted)
        .field("isOver", &GameManager::isOver)
        .field("slider", &GameManager::slider)
        .method("LevelComplete", &GameManager::LevelComplete)
        .method("GameOver", &GameManager::GameOver)
        .method("btn_Next", &GameManager::btn_Next)
        .method("btn_Replay", &GameManager::btn_Replay)
        .method("btn_MainMenu", &GameManager::btn_MainMenu)
        .method("btn_pause", &GameManager::btn_pause)
        .method("btn_resume", &GameManager::btn_resume)
        .method("btn_moreFun", &GameManager::btn_moreFun)
        .method("btn_More_Fun", &GameManager::btn_More_Fun)
        .method("btn_rate_Now", &GameManager::btn_rate_Now);
}

void GameManager::onCreate() {
    instance = this;
    showSequence(0);
}

void GameManager::onFirstFrame() {
    // Undoes what an earlier level may have left behind: pausing sets the time scale to 0, and
    // completing a level pauses the audio, which the next and replay buttons do not resume.
    clock().setTimeScale(1);
    system<platform::Audio>().setPaused(false);
    if (auto* source = playMusic(*this, "playMusic")) music = *source;
    pnPleaseWait->setActive(false);
    // A manager bound in the scene wins over the search. The level count reads through this
    // handle, so it has to be set before an outcome or the next button.
    if (!levelManager) levelManager = engine().findComponent<LevelManager>();
    hideBanner();
}

int GameManager::levelCount() const { return static_cast<int>(levelManager->Levels.size()); }

void GameManager::LevelComplete() {
    if (isCompleted) return;
    // Set even when the game is already over, though the routine then does not start. With
    // GameOver first and LevelComplete second, both flags end up true and only the game-over panel
    // appears.
    isCompleted = true;
    log().info("Level Complete Fun");
    if (!isOver) startRoutine(waitlevelComplete());
}

void GameManager::GameOver() {
    if (isOver) return;
    isOver = true;
    log().info("Game Over Fun");
    if (!isCompleted) startRoutine(waitGameOver());
}

platform::Routine GameManager::waitlevelComplete() {
    log().info("Level Complete");
    if (music) music->stop();
    playOnce(sceneObject(), gameSound(*this, "levelComplete"));
    const int levels = levelCount();
    const auto progress = Preferences::Instance();
    // Only finishing the highest unlocked level opens another. With 10 levels, finishing level 3
    // with 3 unlocked opens 4; replaying level 2 changes nothing; finishing level 10 with 10
    // unlocked stays at 10.
    if (progress->Level() == progress->LevelUnlock() && progress->LevelUnlock() < levels)
        progress->LevelUnlock(progress->LevelUnlock() + 1);
    pnGamePlay->setActive(false);
    pnLevelComplete->setActive(true);
    // The last level has no next one to offer.
    if (progress->Level() >= levels) nextButton->setActive(false);
    // The player sees the panel and hears the completion sound before the banner and the sequence
    // come up; the audio is paused last for the same reason.
    co_await platform::waitSeconds(OutcomePanelSeconds);
    showBanner();
    showSequence(1);
    system<platform::Audio>().setPaused(true);
}

platform::Routine GameManager::waitGameOver() {
    pnGameOver->setActive(true);
    pnGamePlay->setActive(false);
    co_await platform::waitSeconds(OutcomePanelSeconds);
}

void GameManager::btn_Next() {
    const auto progress = Preferences::Instance();
    // Stored before the loading scene is asked for. On the last level the number stays, so it
    // never passes the level count.
    if (progress->Level() < levelCount()) progress->Level(progress->Level() + 1);
    pnPleaseWait->setActive(true);
    hideBanner();
    scenes().loadScene("LoadingScene");
}

// Leaves the stored level untouched, which is what makes this a replay.
void GameManager::btn_Replay() {
    hideBanner();
    pnPleaseWait->setActive(true);
    scenes().loadScene("LoadingScene");
}

void GameManager::btn_MainMenu() {
    // The menu button may be pressed while paused, so the clock is set running again before the
    // timed routine starts.
    clock().setTimeScale(1);
    startRoutine(lateMenuGo());
}

// A timed progress display, not tied to any loading: the main menu is asked for at the last step.
platform::Routine GameManager::lateMenuGo() {
    hideBanner();
    pnPleaseWait->setActive(true);
    for (int i = 0; i < MenuSteps; ++i) {
        slider->setValue(slider->value() + 1);
        // Asked for at i = 49, after 49 waits of 0.15 s, so about 7.35 s in. The slider has gone
        // up by 1 per step, 50 steps in all.
        if (i == MenuSteps - 1) scenes().loadScene("MainMenu");
        co_await platform::waitSeconds(MenuStepSeconds);
    }
    co_await platform::waitSeconds(MenuTailSeconds);
}

// Everything changed here except the sequence is reversed by btn_resume; a new panel or clock
// change belongs in both.
void GameManager::btn_pause() {
    clock().setTimeScale(0);
    pnGamePlay->setActive(false);
    pnPause->setActive(true);
    showBanner();
    showSequence(1);
}

void GameManager::btn_resume() {
    clock().setTimeScale(1);
    pnGamePlay->setActive(true);
    pnPause->setActive(false);
    hideBanner();
}

void GameManager::btn_moreFun() {
    withAds([this](ads::TavrenSdk& sdk) { device().openURL(sdk.MoreFunURL()); });
}

void GameManager::btn_More_Fun() { btn_moreFun(); }

void GameManager::btn_rate_Now() {
    withAds([this](ads::TavrenSdk& sdk) { device().openURL(sdk.RateUsURL()); });
}

}  // namespace game
