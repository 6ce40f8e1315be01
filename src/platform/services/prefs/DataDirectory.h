#pragma once

#include <string>

namespace platform {

// Where the game keeps its preference file on this platform. Desktop: the XDG data home,
// "$XDG_DATA_HOME/<appName>/prefs.sqlite" when that variable is an absolute path, else
// "$HOME/.local/share/<appName>/prefs.sqlite". The directory may not exist yet.
std::string defaultPreferencePath(const std::string& appName);

}  // namespace platform
