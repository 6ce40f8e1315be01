#include "game/flow/PlayerSettings.h"

#include <algorithm>

#include "platform/audio/Audio.h"
#include "platform/core/Engine.h"
#include "platform/prefs/PreferenceStore.h"

namespace game {

PlayerSettings PlayerSettings::load(platform::PreferenceStore& prefs) {
    const PlayerSettings defaults;
    PlayerSettings read;
    read.musicVolume = std::clamp(prefs.getInt("musicVolume", defaults.musicVolume), 0, 100);
    read.effectsVolume = std::clamp(prefs.getInt("effectsVolume", defaults.effectsVolume), 0, 100);
    read.shadows = prefs.getInt("shadows", defaults.shadows ? 1 : 0) != 0;
    read.multisampling = prefs.getInt("multisampling", defaults.multisampling ? 1 : 0) != 0;
    return read;
}

void PlayerSettings::save(platform::PreferenceStore& prefs) const {
    prefs.setInt("musicVolume", musicVolume);
    prefs.setInt("effectsVolume", effectsVolume);
    prefs.setInt("shadows", shadows ? 1 : 0);
    prefs.setInt("multisampling", multisampling ? 1 : 0);
    prefs.flush();
}

void PlayerSettings::applySound(platform::Engine& engine) const {
    auto& audio = engine.system<platform::Audio>();
    audio.setGroupVolume(platform::SoundGroup::Music, static_cast<float>(musicVolume) / 100);
    audio.setGroupVolume(platform::SoundGroup::Effects, static_cast<float>(effectsVolume) / 100);
}

void applySavedSettings(platform::Engine& engine) { PlayerSettings::load(engine.prefs()).applySound(engine); }

}  // namespace game
