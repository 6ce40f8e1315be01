/*
 * Carries the player's choices between the preference store, this struct and the running systems.
 * read merges saved values with the declared settings, save writes all four keys and flushes, and
 * apply hands on the volumes and shadows but not multisampling.
 */
#include "game/flow/PlayerSettings.h"

#include <algorithm>

#include "platform/services/audio/Audio.h"
#include "platform/services/prefs/PreferenceStore.h"
#include "platform/frontend/visual/RenderBackend.h"
#include "platform/core/settings/Settings.h"

namespace game {

void PlayerSettings::declareSettings(platform::Settings& settings) {
    const PlayerSettings defaults;
    settings.declare({
        {"render.shadows", defaults.shadows, {}},
        {"render.multisampling", defaults.multisampling, {}},
    });
}

PlayerSettings PlayerSettings::read(const platform::Settings& settings, platform::PreferenceStore& prefs) {
    const PlayerSettings defaults;
    PlayerSettings choices;
    // A saved 250 reads as 100 and a saved -5 as 0.
    choices.musicVolume = std::clamp(prefs.getInt("musicVolume", defaults.musicVolume), 0, 100);
    choices.effectsVolume = std::clamp(prefs.getInt("effectsVolume", defaults.effectsVolume), 0, 100);
    // The setting only supplies the fallback for an absent key; a saved number other than 0 counts
    // as on.
    choices.shadows = prefs.getInt("shadows", settings.getBool("render.shadows") ? 1 : 0) != 0;
    choices.multisampling = prefs.getInt("multisampling", settings.getBool("render.multisampling") ? 1 : 0) != 0;
    return choices;
}

void PlayerSettings::save(platform::PreferenceStore& prefs) const {
    prefs.setInt("musicVolume", musicVolume);
    prefs.setInt("effectsVolume", effectsVolume);
    prefs.setInt("shadows", shadows ? 1 : 0);
    prefs.setInt("multisampling", multisampling ? 1 : 0);
    prefs.flush();
}

void PlayerSettings::apply(platform::Audio& audio, platform::RenderBackend* renderer) const {
    // The cast comes before the division: 80 becomes 0.8, where integer division would give 0.
    audio.setGroupVolume(platform::SoundGroup::Music, static_cast<float>(musicVolume) / 100);
    audio.setGroupVolume(platform::SoundGroup::Effects, static_cast<float>(effectsVolume) / 100);
    if (renderer) renderer->setShadowsEnabled(shadows);
}

}  // namespace game
