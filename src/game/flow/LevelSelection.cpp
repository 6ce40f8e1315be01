#include "game/flow/LevelSelection.h"

#include <algorithm>
#include <string>

#include "game/flow/LevelScore.h"
#include "game/flow/MainMenuUI.h"
#include "game/flow/Preferences.h"
#include "platform/core/engine/Engine.h"
#include "platform/core/engine/Log.h"
#include "platform/core/scene/FieldCodec.h"
#include "platform/core/scene/SceneManager.h"
#include "platform/frontend/ui/Button.h"
#include "platform/frontend/ui/Image.h"
#include "platform/frontend/ui/Text.h"

namespace game {

namespace {

constexpr double LockedMessageSeconds = 3;

// "Finish level 3 to open level 4"; further up, every level between must be finished too.
std::string howToOpen(int level, int unlocked) {
    const std::string target = " to open level " + std::to_string(level);
    if (level == unlocked + 1) return "Finish level " + std::to_string(unlocked) + target;
    return "Finish levels " + std::to_string(unlocked) + " to " + std::to_string(level - 1) + target;
}

}  // namespace

void LevelSelection::describe(platform::TypeBuilder<LevelSelection>& type) {
    type.field("pleaseWait", &LevelSelection::pleaseWait)
        .field("mainMenu", &LevelSelection::mainMenu)
        .field("levelSelection", &LevelSelection::levelSelection)
        .field("levels", &LevelSelection::levels)
        .field("lockSprite", &LevelSelection::lockSprite)
        .field("multipleLocks", &LevelSelection::multipleLocks)
        .field("multipleLockSprite", &LevelSelection::multipleLockSprite)
        .field("lockedMessage", &LevelSelection::lockedMessage)
        .method("btnSelectLevel", &LevelSelection::btnSelectLevel)
        .method("btnLockedLevel", &LevelSelection::btnLockedLevel)
        .method("btn_back", &LevelSelection::btn_back)
        .method("PlaySound", &LevelSelection::PlaySound);
}

void LevelSelection::onFirstFrame() {
    clock().setTimeScale(1);
    pleaseWait->setActive(false);
    if (lockedMessage) lockedMessage->text.clear();
    // A fault in one button's scene data must not stop the buttons after it from being
    // locked: they would otherwise stay playable.
    for (size_t index = 0; index < levels.size(); ++index) {
        engine().callBehaviour(*this, "onFirstFrame", [&] { prepareButton(index); });
        engine().callBehaviour(*this, "onFirstFrame", [&] { prepareStarsAndTap(index); });
    }
}

void LevelSelection::prepareButton(size_t index) {
    const std::string level = std::to_string(index + 1);
    platform::Button& button = levels[index].require();
    platform::Transform* lock = button.transform().find("lock");
    if (!lock) throw platform::MissingReference("the button of level " + level + " has no child \"lock\"");

    int unlocked = Preferences::Instance()->LevelUnlock();
    if (unlocked < 1) {
        // Only an edited store gets here. Level 1 is always open, and saving that keeps the
        // next buttons' reads from reporting it again.
        log().error("levelUnlock " + std::to_string(unlocked) + " is below 1; unlocking level 1");
        unlocked = 1;
        Preferences::Instance()->LevelUnlock(unlocked);
    }
    if (index >= static_cast<size_t>(unlocked)) {
        button.interactable = false;
        auto* image = lock->sceneObject().getComponent<platform::Image>();
        if (!image) throw platform::MissingReference("the lock of level " + level + " has no image");
        if (!multipleLocks) {
            image->sprite = lockSprite;
        } else if (index < multipleLockSprite.size()) {
            image->sprite = multipleLockSprite[index];
        } else {
            // A short list is a scene-data fault; the button still looks locked.
            image->sprite = lockSprite;
            throw platform::MissingReference("multipleLockSprite has no icon for level " + level);
        }
    } else {
        button.interactable = true;
        lock->sceneObject().setActive(false);
    }
}

// Kept apart from the locks, so a fault here never leaves a level open.
void LevelSelection::prepareStarsAndTap(size_t index) {
    // A button missing from the list is reported once, by its lock.
    if (!levels[index]) return;
    platform::Transform& button = levels[index]->transform();
    const int level = static_cast<int>(index) + 1;
    const bool open = level <= Preferences::Instance()->LevelUnlock();
    if (platform::Transform* tap = button.find("lockedTap")) tap->sceneObject().setActive(!open);
    platform::Transform* stars = button.find("stars");
    if (!stars) return;
    stars->sceneObject().setActive(open);
    if (!open) return;
    auto* text = stars->sceneObject().getComponent<platform::Text>();
    if (!text) throw platform::MissingReference("the stars of level " + std::to_string(level) + " have no text");
    text->text = starsText(LevelBest::read(prefs(), log(), level).stars);
}

void LevelSelection::btnLockedLevel(int levelNum) {
    PlaySound();
    const int unlocked = std::max(1, Preferences::Instance()->LevelUnlock());
    // Opened since the panel was prepared: its own button takes the press.
    if (levelNum <= unlocked) return;
    const std::string message = howToOpen(levelNum, unlocked);
    log().info(message);
    if (!lockedMessage) return;
    lockedMessage->text = message;
    stopAllRoutines();
    startRoutine(clearLockedMessage());
}

platform::Routine LevelSelection::clearLockedMessage() {
    co_await platform::waitSeconds(LockedMessageSeconds);
    lockedMessage->text.clear();
}

void LevelSelection::btnSelectLevel(int levelNum) {
    PlaySound();
    if (lockedMessage) lockedMessage->text.clear();
    pleaseWait->setActive(true);
    Preferences::Instance()->Level(levelNum);
    scenes().loadScene("LoadingScene");
}

void LevelSelection::btn_back() {
    PlaySound();
    mainMenu->setActive(true);
    // The menu is shown before this panel is hidden, and the click is played before either.
    levelSelection->setActive(false);
}

void LevelSelection::PlaySound() {
    // Without the menu there is no click, but the level still starts.
    if (MainMenuUI* menu = engine().findComponent<MainMenuUI>()) menu->PlaySound();
}

}  // namespace game
