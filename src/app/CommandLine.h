#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/services/scripted_input/InputScript.h"
#include "platform/core/settings/Settings.h"

namespace app {

// The status for bad command lines, unreadable inputs and bad values.
constexpr int UsageExitCode = 2;

struct Options {
    bool headless = false;
    // The declared keys' defaults, then the settings file, then --set, --prefs and --log.
    platform::Settings settings;
    // Empty when there is no --script.
    platform::InputScript script;
    std::optional<int> frames;
    std::optional<double> seconds;
    double fixedFrameTime = 1.0 / 60;
    // Empty: the first scene of the build.
    std::string scene;
    // The window: its size, fullscreen, the frame cap when there is no vsync (0: neither vsync
    // nor a cap, for benchmarks), and a screenshot taken at the end of the run (empty: none).
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    int maxFps = 60;
    std::string screenshot;
    // Where to write the player's input as a script (empty: nowhere). A recording run steps a
    // fixed frame time (`fixedFrameTime`), so a headless run of the script replays it.
    std::string recordFile;
};

// Either the options to run with, or the status to exit with at once.
struct ParsedCommandLine {
    std::optional<Options> options;
    int exitCode = 0;
};

// `args` leaves out the program name. --help and --version print to `out`, faults to `err`;
// the settings and script files are read and checked here, against the keys the installs
// declared in `declared`.
ParsedCommandLine parseCommandLine(const std::vector<std::string>& args, const platform::Settings& declared,
                                   std::ostream& out, std::ostream& err);

}  // namespace app
