/*
 * Runs the main menu by switching scene objects on and off. onFirstFrame prepares the click
 * source, undoes a leftover pause, starts the music and counts the opening, which may bring up the
 * rating panel. The button handlers then play the click and swap panels, open a link or quit. The
 * ad singleton is looked up at each use and may be null, whereas the panel handles are used
 * untested and have to be set by the scene.
 */
#include "game/flow/MainMenuUI.h"

#include <limits>
#include <stdexcept>
#include <string>

#include "ads/mediation/TavrenSdk.h"
#include "game/flow/Preferences.h"
#include "game/flow/Sounds.h"
#include "platform/core/engine/Log.h"
#include "platform/core/engine/SceneObject.h"
#include "platform/core/time/GameClock.h"
#include "platform/services/audio/Audio.h"
#include "platform/services/audio/AudioSource.h"
#include "platform/services/device/Device.h"
#include "platform/core/scene/FieldCodec.h"

namespace game {

void MainMenuUI::describe(platform::TypeBuilder<MainMenuUI>& type) {
    type.field("BtnClickClip", &MainMenuUI::BtnClickClip)
        .field("MainMenu", &MainMenuUI::MainMenu)
        .field("panelLevel", &MainMenuUI::panelLevel)
        .field("helpScreen", &MainMenuUI::helpScreen)
        .field("exit_Panel", &MainMenuUI::exit_Panel)
        .field("rate_Us_Panel", &MainMenuUI::rate_Us_Panel)
        .field("helpPages", &MainMenuUI::helpPages)
        .method("PlaySound", &MainMenuUI::PlaySound)
        .method("btn_Play", &MainMenuUI::btn_Play)
        .method("btn_help", &MainMenuUI::btn_help)
        .method("btn_help_Back", &MainMenuUI::btn_help_Back)
        .method("btn_help_Page", &MainMenuUI::btn_help_Page)
        .method("btn_More_Fun", &MainMenuUI::btn_More_Fun)
        .method("btn_rate_Now", &MainMenuUI::btn_rate_Now)
        .method("btn_rate_Later", &MainMenuUI::btn_rate_Later)
        .method("btn_Exit", &MainMenuUI::btn_Exit)
        .method("btn_Exit_Yes", &MainMenuUI::btn_Exit_Yes)
        .method("btn_Exit_No", &MainMenuUI::btn_Exit_No);
}

void MainMenuUI::onFirstFrame() {
    // PlaySound stays silent until this source exists.
    srcBtnClick = sceneObject().addComponent<platform::AudioSource>();
    rate_Us_Panel->setActive(false);
    // A level may have left the listener paused.
    system<platform::Audio>().setPaused(false);
    clock().setTimeScale(1);
    playMusic(*this, "menuMusic");

    // Each Instance() call reads a new record from the store, so the count raised through one
    // record is seen by the next.
    const int before = Preferences::Instance()->RateUs();
    // Only an edited store holds the largest count; it stays, as nothing larger can be saved.
    if (before == std::numeric_limits<int>::max())
        log().error("rateUs " + std::to_string(before) + " cannot be raised; kept");
    else
        Preferences::Instance()->RateUs(before + 1);
    const int openings = Preferences::Instance()->RateUs();
    log().info(std::to_string(openings));
    // The stored default is 1 and the first opening makes it 2, so the panel first appears on the
    // seventh opening, at 8, and then at 16, 24 and so on. A count held at the int maximum leaves
    // remainder 7 and never shows it.
    if (openings % 8 == 0) {
        log().info("in rateus");
        rate_Us_Panel->setActive(true);
    }
    // Without the ad singleton (a menu scene tried on its own) the menu still works, only
    // without banner and store links.
    if (ads::TavrenSdk* sdk = ads::TavrenSdk::Instance()) sdk->ShowBanner();
}

void MainMenuUI::PlaySound() {
    // A press before the first frame has no source yet; its effect must not be lost.
    if (!srcBtnClick) return;
    // The clip is assigned on each press, so a changed BtnClickClip is heard from the next press
    // on.
    srcBtnClick->clip = BtnClickClip;
    srcBtnClick->play();
}

void MainMenuUI::btn_Play() {
    PlaySound();
    MainMenu->setActive(false);
    panelLevel->setActive(true);
}

void MainMenuUI::btn_help() {
    PlaySound();
    MainMenu->setActive(false);
    helpScreen->setActive(true);
}

void MainMenuUI::btn_help_Back() {
    PlaySound();
    MainMenu->setActive(true);
    helpScreen->setActive(false);
}

void MainMenuUI::btn_help_Page(int page) {
    PlaySound();
    // Pages count from 1. The first test catches 0, which the size comparison would let through,
    // and throwing before the loop leaves the shown page as it was.
    if (page < 1 || static_cast<std::size_t>(page) > helpPages.size())
        throw std::out_of_range("helpPages has no page " + std::to_string(page));
    // Page 3 activates index 2 and deactivates the others, so no earlier page has to be
    // remembered.
    for (std::size_t index = 0; index < helpPages.size(); ++index)
        helpPages[index]->setActive(index == static_cast<std::size_t>(page - 1));
}

void MainMenuUI::btn_More_Fun() {
    PlaySound();
    if (ads::TavrenSdk* sdk = ads::TavrenSdk::Instance()) device().openURL(sdk->MoreFunURL());
}

void MainMenuUI::btn_rate_Now() {
    PlaySound();
    // The panel closes and the menu returns even when there is no singleton to supply a link.
    if (ads::TavrenSdk* sdk = ads::TavrenSdk::Instance()) device().openURL(sdk->RateUsURL());
    rate_Us_Panel->setActive(false);
    MainMenu->setActive(true);
}

void MainMenuUI::btn_rate_Later() {
    PlaySound();
    MainMenu->setActive(true);
    rate_Us_Panel->setActive(false);
}

void MainMenuUI::btn_Exit() {
    PlaySound();
    if (ads::TavrenSdk* sdk = ads::TavrenSdk::Instance()) sdk->ShowBanner();
    // MainMenu is not deactivated here, so the exit panel opens in addition to it.
    exit_Panel->setActive(true);
}

void MainMenuUI::btn_Exit_Yes() {
    PlaySound();
    device().quit();
}

void MainMenuUI::btn_Exit_No() {
    PlaySound();
    exit_Panel->setActive(false);
    MainMenu->setActive(true);
}

}  // namespace game
