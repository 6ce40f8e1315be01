/*
 * Picks the preference file's path from the environment, with the password database as fallback
 * for the home directory, and creates nothing on disk.
 */
#include "platform/services/prefs/DataDirectory.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace platform {
namespace {

// The XDG rules ignore relative values, which would depend on the working directory.
const char* absoluteEnv(const char* name) {
    const char* value = std::getenv(name);
    // An empty value fails too, as its first character is the terminator.
    return value && value[0] == '/' ? value : nullptr;
}

}  // namespace

std::string defaultPreferencePath(const std::string& appName) {
    std::filesystem::path base;
    if (const char* dataHome = absoluteEnv("XDG_DATA_HOME")) {
        base = dataHome;
    } else {
        const char* home = absoluteEnv("HOME");
        if (!home) {
            const passwd* entry = getpwuid(getuid());
            // pw_dir lies in static storage that later lookups may overwrite; base copies it
            // below.
            home = entry ? entry->pw_dir : "";
        }
        base = std::filesystem::path(home) / ".local" / "share";
    }
    return (base / appName / "prefs.sqlite").string();
}

}  // namespace platform
