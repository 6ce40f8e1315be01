#pragma once

namespace platform {
class PreferenceStore;
class Settings;
}  // namespace platform

namespace app {

// How the picture is drawn: the settings' `render.shadows` and `render.multisampling`, each
// overridden by the player's choice in the saved progress (`shadows`, `multisampling`: 0 or 1)
// once the settings panel has stored one.
struct RenderChoices {
    bool shadows = true;
    bool multisampling = true;

    static RenderChoices read(const platform::Settings& settings, platform::PreferenceStore& prefs);
};

}  // namespace app
