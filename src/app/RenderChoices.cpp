/*
 * Settles each drawing switch from two sources: the player's saved preference first, the setting
 * as the fallback.
 */
#include "app/RenderChoices.h"

#include <climits>
#include <string_view>

#include "platform/services/prefs/PreferenceStore.h"
#include "platform/core/settings/Settings.h"

namespace app {
namespace {

// No saved value can be this: the panel stores 0 or 1.
constexpr int Unsaved = INT_MIN;

bool choice(const platform::Settings& settings, std::string_view setting, platform::PreferenceStore& prefs,
            std::string_view key) {
    const int saved = prefs.getInt(key, Unsaved);
    // A saved 0 is a real choice: it turns shadows off even when render.shadows is true, so 0
    // cannot double as the missing marker.
    return saved == Unsaved ? settings.getBool(setting) : saved != 0;
}

}  // namespace

RenderChoices RenderChoices::read(const platform::Settings& settings, platform::PreferenceStore& prefs) {
    return {choice(settings, "render.shadows", prefs, "shadows"),
            choice(settings, "render.multisampling", prefs, "multisampling")};
}

}  // namespace app
