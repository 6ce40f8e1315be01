#pragma once

namespace platform {
class Audio;
class PreferenceStore;
class RenderBackend;
class Settings;
}  // namespace platform

namespace game {

// The player's choices of the settings panel, kept in the saved progress beside it under keys
// of their own: "musicVolume" and "effectsVolume" (0 to 100), "shadows" and "multisampling"
// (0 or 1). Until the player chooses, the last two are the settings' `render.shadows` and
// `render.multisampling`. This is their one reader: the start-up (window, renderer, sound) and
// the panel both go through read().
struct PlayerSettings {
    int musicVolume = 80;
    int effectsVolume = 100;
    bool shadows = true;
    bool multisampling = true;

    // Declares `render.shadows` and `render.multisampling` (the window takes the latter when it
    // opens), with this struct's defaults.
    static void declareSettings(platform::Settings& settings);
    // Saved choices win over the settings; out-of-range values saved by hand come back within range.
    static PlayerSettings read(const platform::Settings& settings, platform::PreferenceStore& prefs);
    void save(platform::PreferenceStore& prefs) const;
    // The volumes onto the sound, and shadows onto the renderer when there is one.
    void apply(platform::Audio& audio, platform::RenderBackend* renderer) const;
};

}  // namespace game
