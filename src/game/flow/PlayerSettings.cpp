#include "game/flow/PlayerSettings.h"

#include <algorithm>

#include "platform/services/audio/Audio.h"
#include "platform/core/engine/Engine.h"
#include "platform/services/prefs/PreferenceStore.h"
#include "platform/frontend/visual/RenderBackend.h"
#include "platform/core/settings/Settings.h"

namespace game {

PlayerSettings PlayerSettings::load(platform::Engine& engine) {
    platform::PreferenceStore& prefs = engine.prefs();
    const platform::Settings& settings = engine.settings();
    const PlayerSettings defaults;
    PlayerSettings read;
    read.musicVolume = std::clamp(prefs.getInt("musicVolume", defaults.musicVolume), 0, 100);
    read.effectsVolume = std::clamp(prefs.getInt("effectsVolume", defaults.effectsVolume), 0, 100);
    read.shadows = prefs.getInt("shadows", settings.getBool("render.shadows") ? 1 : 0) != 0;
    read.multisampling = prefs.getInt("multisampling", settings.getBool("render.multisampling") ? 1 : 0) != 0;
    return read;
}

void PlayerSettings::save(platform::PreferenceStore& prefs) const {
    prefs.setInt("musicVolume", musicVolume);
    prefs.setInt("effectsVolume", effectsVolume);
    prefs.setInt("shadows", shadows ? 1 : 0);
    prefs.setInt("multisampling", multisampling ? 1 : 0);
    prefs.flush();
}

void PlayerSettings::apply(platform::Engine& engine) const {
    auto& audio = engine.system<platform::Audio>();
    audio.setGroupVolume(platform::SoundGroup::Music, static_cast<float>(musicVolume) / 100);
    audio.setGroupVolume(platform::SoundGroup::Effects, static_cast<float>(effectsVolume) / 100);
    if (auto* backend = engine.findSystem<platform::RenderBackend>()) backend->setShadowsEnabled(shadows);
}

void applySavedSettings(platform::Engine& engine) { PlayerSettings::load(engine).apply(engine); }

}  // namespace game
