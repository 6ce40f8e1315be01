#pragma once

#include <memory>
#include <vector>

#include "platform/core/engine/Behaviour.h"
#include "platform/core/engine/Object.h"
#include "platform/core/engine/TypeRegistry.h"
#include "platform/core/time/Routine.h"

namespace platform {
class Button;
class Sprite;
class Text;
}  // namespace platform

namespace game {

// The level-selection panel: locks the buttons above the highest unlocked level, shows each
// open level's best stars, says how to open a locked level tapped, and starts the chosen level
// through the loading scene.
class LevelSelection : public platform::Behaviour {
public:
    platform::Handle<platform::SceneObject> pleaseWait;
    platform::Handle<platform::SceneObject> mainMenu;
    platform::Handle<platform::SceneObject> levelSelection;
    // Button of level n at n - 1; each has a child "lock" with the lock image, and may have a
    // child "stars" (a text for the level's best stars) and a child "lockedTap" (a button over
    // it that calls btnLockedLevel while the level is locked, since the locked button itself
    // takes no presses).
    std::vector<platform::Handle<platform::Button>> levels;
    std::shared_ptr<platform::Sprite> lockSprite;
    bool multipleLocks = false;
    std::vector<std::shared_ptr<platform::Sprite>> multipleLockSprite;
    // Where a locked level tapped says how to open it; optional.
    platform::Handle<platform::Text> lockedMessage;

    static void describe(platform::TypeBuilder<LevelSelection>& type);

    void onFirstFrame() override;

    void btnSelectLevel(int levelNum);
    void btnLockedLevel(int levelNum);
    void btn_back();
    // The main menu's click: this panel has no sound of its own.
    void PlaySound();

private:
    void prepareButton(size_t index);
    void prepareStarsAndTap(size_t index);
    platform::Routine clearLockedMessage();
};

}  // namespace game
