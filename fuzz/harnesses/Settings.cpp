#include "harnesses/Support.h"

#include <string_view>

#include "platform/core/settings/Settings.h"
#include "support/TestWorld.h"

namespace fuzzing {
namespace {

// Every key the game declares, with its default: made once, as it needs an engine of its own.
const platform::Settings& declared() {
    static const platform::Settings settings = testing_support::gameSettings();
    return settings;
}

}  // namespace

void settingsFile(Bytes input) {
    static const testing_support::TempDir dir;
    dir.write("settings.json", textOf(input));
    platform::Settings settings = declared();
    try {
        settings.loadFile(dir.file("settings.json"));
    } catch (const platform::SettingsError&) {
    }
}

// One `--set` value a line, applied in turn, as the command line applies its flags.
void setFlag(Bytes input) {
    platform::Settings settings = declared();
    const std::string text = textOf(input);
    std::string_view rest = text;
    while (true) {
        const auto end = rest.find('\n');
        try {
            settings.set(rest.substr(0, end));
        } catch (const platform::SettingsError&) {
        }
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + 1);
    }
}

}  // namespace fuzzing
