#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/WindowHost.h"

namespace platform {
class Engine;
}

namespace app {

// No window with an OpenGL context could be made: the display, not the game, is at fault.
constexpr int NoWindowExitCode = 3;

// A fault before the first frame, with the status to exit with.
class StartError : public std::runtime_error {
public:
    StartError(const std::string& what, int exitCode) : std::runtime_error(what), exitCode(exitCode) {}
    int exitCode;
};

// Gives a new engine the game's systems, types and settings keys: the platform's, the ad
// layer's, the game's and the app's own (app.*, assets, saved progress, log, frame pacing),
// all declared before a settings file or flag is applied. The test world installs the same.
void install(platform::Engine& engine);

// Runs the game as the command line asks (without the program name); the process exit status.
// A run that is not headless gets its window from `windows`.
int run(const std::vector<std::string>& args, const WindowOpener& windows);

}  // namespace app
