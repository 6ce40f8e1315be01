#pragma once

#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace app {

// Runs the game as the command line asks (without the program name); the process exit status.
int run(const std::vector<std::string>& args);
int run(Options options);

}  // namespace app
