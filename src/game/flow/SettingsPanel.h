#pragma once

#include "game/flow/PlayerSettings.h"
#include "platform/core/engine/Behaviour.h"
#include "platform/core/engine/Object.h"
#include "platform/core/engine/TypeRegistry.h"

namespace platform {
class Slider;
class Text;
}  // namespace platform

namespace game {

// The settings panel of the main menu and the pause panel: music and effects volume in steps
// of ten, shadows and smooth edges on or off, and the controls help. Every change is saved at
// once; the volumes and shadows take effect at once, smooth edges at the next start.
class SettingsPanel : public platform::Behaviour {
public:
    // The panel that opened this one, shown again on the way back.
    platform::Handle<platform::SceneObject> returnTo;
    platform::Handle<platform::Slider> musicSlider;
    platform::Handle<platform::Slider> effectsSlider;
    platform::Handle<platform::Text> musicValue;
    platform::Handle<platform::Text> effectsValue;
    platform::Handle<platform::Text> shadowsLabel;
    platform::Handle<platform::Text> multisamplingLabel;

    static void describe(platform::TypeBuilder<SettingsPanel>& type);

    void onEnable() override;

    void Open();
    void btn_back();
    void btnMusicDown() { changeVolume(&PlayerSettings::musicVolume, -VolumeStep); }
    void btnMusicUp() { changeVolume(&PlayerSettings::musicVolume, VolumeStep); }
    void btnEffectsDown() { changeVolume(&PlayerSettings::effectsVolume, -VolumeStep); }
    void btnEffectsUp() { changeVolume(&PlayerSettings::effectsVolume, VolumeStep); }
    void btnShadows() { toggle(&PlayerSettings::shadows); }
    void btnMultisampling() { toggle(&PlayerSettings::multisampling); }

private:
    static constexpr int VolumeStep = 10;

    void changeVolume(int PlayerSettings::*volume, int step);
    void toggle(bool PlayerSettings::*choice);
    void keep(const PlayerSettings& settings);
    void show(const PlayerSettings& settings);
};

}  // namespace game
