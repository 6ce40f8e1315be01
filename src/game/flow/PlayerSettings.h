#pragma once

namespace platform {
class Engine;
class PreferenceStore;
}  // namespace platform

namespace game {

// The player's choices of the settings panel, kept in the saved progress beside it under keys
// of their own: "musicVolume" and "effectsVolume" (0 to 100), "shadows" and "multisampling"
// (0 or 1). The renderer's start-up reads the last two itself; until the player chooses, they
// are the settings' `render.shadows` and `render.multisampling`.
struct PlayerSettings {
    int musicVolume = 80;
    int effectsVolume = 100;
    bool shadows = true;
    bool multisampling = true;

    // From the engine's saved progress; out-of-range values saved by hand come back within range.
    static PlayerSettings load(platform::Engine& engine);
    void save(platform::PreferenceStore& prefs) const;
    // The volumes onto the engine's sound, and shadows onto its renderer when it has one.
    void apply(platform::Engine& engine) const;
};

// Applies what is saved at the start of a run, once the saved progress is open.
void applySavedSettings(platform::Engine& engine);

}  // namespace game
