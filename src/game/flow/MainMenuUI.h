#pragma once

#include <memory>
#include <vector>

#include "platform/core/engine/Behaviour.h"
#include "platform/core/engine/Object.h"
#include "platform/core/engine/TypeRegistry.h"

namespace platform {
class AudioSource;
struct AudioClip;
}  // namespace platform

namespace game {

// The main-menu screen: switches its panels, clicks on every button, counts the menu's
// openings in the saved progress and asks the ad singleton for the banner and store links.
class MainMenuUI : public platform::Behaviour {
public:
    std::shared_ptr<platform::AudioClip> BtnClickClip;
    // Made on the first frame, on this object.
    platform::Handle<platform::AudioSource> srcBtnClick;
    platform::Handle<platform::SceneObject> MainMenu;
    platform::Handle<platform::SceneObject> panelLevel;
    platform::Handle<platform::SceneObject> helpScreen;
    platform::Handle<platform::SceneObject> exit_Panel;
    platform::Handle<platform::SceneObject> rate_Us_Panel;
    // The help screen's pages, one per machine or task; page n at n - 1, one shown at a time.
    std::vector<platform::Handle<platform::SceneObject>> helpPages;

    static void describe(platform::TypeBuilder<MainMenuUI>& type);

    void onFirstFrame() override;

    // Level selection borrows it, so it stays public.
    void PlaySound();

    void btn_Play();
    void btn_help();
    void btn_help_Back();
    void btn_help_Page(int page);
    void btn_More_Fun();
    void btn_rate_Now();
    void btn_rate_Later();
    void btn_Exit();
    void btn_Exit_Yes();
    void btn_Exit_No();
};

}  // namespace game
