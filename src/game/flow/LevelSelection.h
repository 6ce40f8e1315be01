#pragma once

#include <memory>
#include <vector>

#include "platform/core/engine/Behaviour.h"
#include "platform/core/engine/Object.h"
#include "platform/core/engine/TypeRegistry.h"

namespace platform {
class Button;
class Sprite;
}  // namespace platform

namespace game {

// The level-selection panel: locks the buttons above the highest unlocked level and starts
// the chosen level through the loading scene.
class LevelSelection : public platform::Behaviour {
public:
    platform::Handle<platform::SceneObject> pleaseWait;
    platform::Handle<platform::SceneObject> mainMenu;
    platform::Handle<platform::SceneObject> levelSelection;
    // Button of level n at n - 1; each has a child "lock" with the lock image.
    std::vector<platform::Handle<platform::Button>> levels;
    std::shared_ptr<platform::Sprite> lockSprite;
    bool multipleLocks = false;
    std::vector<std::shared_ptr<platform::Sprite>> multipleLockSprite;

    static void describe(platform::TypeBuilder<LevelSelection>& type);

    void onFirstFrame() override;

    void btnSelectLevel(int levelNum);
    void btn_back();
    // The main menu's click: this panel has no sound of its own.
    void PlaySound();

private:
    void prepareButton(size_t index);
};

}  // namespace game
