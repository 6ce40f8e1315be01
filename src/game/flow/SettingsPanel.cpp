/*
 * Lets the player change the saved choices through one path. A button handler calls changeVolume
 * or toggle, which reads the choices from the store, alters one member and passes them to keep,
 * which saves, applies and shows them. The panel keeps no copy of its own between presses. Open
 * and btn_back swap it with the panel named by returnTo.
 */
#include "game/flow/SettingsPanel.h"

#include <algorithm>
#include <string>

#include "game/flow/PlayerSettings.h"
#include "platform/core/engine/SceneObject.h"
#include "platform/core/scene/FieldCodec.h"
#include "platform/frontend/ui/Slider.h"
#include "platform/frontend/visual/RenderBackend.h"
#include "platform/services/audio/Audio.h"
#include "platform/frontend/ui/Text.h"

namespace game {

void SettingsPanel::describe(platform::TypeBuilder<SettingsPanel>& type) {
    type.field("returnTo", &SettingsPanel::returnTo)
        .field("musicSlider", &SettingsPanel::musicSlider)
        .field("effectsSlider", &SettingsPanel::effectsSlider)
        .field("musicValue", &SettingsPanel::musicValue)
        .field("effectsValue", &SettingsPanel::effectsValue)
        .field("shadowsLabel", &SettingsPanel::shadowsLabel)
        .field("multisamplingLabel", &SettingsPanel::multisamplingLabel)
        .method("Open", &SettingsPanel::Open)
        .method("btn_back", &SettingsPanel::btn_back)
        .method("btnMusicDown", &SettingsPanel::btnMusicDown)
        .method("btnMusicUp", &SettingsPanel::btnMusicUp)
        .method("btnEffectsDown", &SettingsPanel::btnEffectsDown)
        .method("btnEffectsUp", &SettingsPanel::btnEffectsUp)
        .method("btnShadows", &SettingsPanel::btnShadows)
        .method("btnMultisampling", &SettingsPanel::btnMultisampling);
}

// Read afresh each time: the store is the one record of the choices.
void SettingsPanel::onEnable() { show(PlayerSettings::read(settings(), prefs())); }

void SettingsPanel::Open() {
    // returnTo is optional; without it the panel opens and closes on its own.
    if (returnTo) returnTo->setActive(false);
    sceneObject().setActive(true);
}

void SettingsPanel::btn_back() {
    sceneObject().setActive(false);
    if (returnTo) returnTo->setActive(true);
}

// The member pointer selects music or effects, so both volumes share the same limits. From 95 a
// step up stops at 100, and the next step down gives 90.
void SettingsPanel::changeVolume(int PlayerSettings::*volume, int step) {
    PlayerSettings choices = PlayerSettings::read(settings(), prefs());
    choices.*volume = std::clamp(choices.*volume + step, 0, 100);
    keep(choices);
}

// Reading all the choices first means that keep writes the other three back unchanged.
void SettingsPanel::toggle(bool PlayerSettings::*choice) {
    PlayerSettings choices = PlayerSettings::read(settings(), prefs());
    choices.*choice = !(choices.*choice);
    keep(choices);
}

// The parameter hides the behaviour's own settings() in this body. The renderer is fetched with
// findSystem because apply accepts a null one, while the audio system is required.
void SettingsPanel::keep(const PlayerSettings& settings) {
    settings.save(prefs());
    settings.apply(system<platform::Audio>(), findSystem<platform::RenderBackend>());
    show(settings);
}

// Each slider and label is tested separately, so a panel that lacks some of them still updates the
// rest.
void SettingsPanel::show(const PlayerSettings& settings) {
    const auto volume = [](const platform::Handle<platform::Slider>& slider, const platform::Handle<platform::Text>& text,
                           int value) {
        // The slider receives the volume as 0 to 100, not the fraction that apply gives the audio,
        // so its range has to match.
        if (slider) slider->setValue(static_cast<float>(value));
        if (text) text->text = std::to_string(value);
    };
    volume(musicSlider, musicValue, settings.musicVolume);
    volume(effectsSlider, effectsValue, settings.effectsVolume);
    const auto onOff = [](bool on) { return on ? std::string("ON") : std::string("OFF"); };
    if (shadowsLabel) shadowsLabel->text = "SHADOWS: " + onOff(settings.shadows);
    if (multisamplingLabel) multisamplingLabel->text = "SMOOTH EDGES: " + onOff(settings.multisampling);
}

}  // namespace game
