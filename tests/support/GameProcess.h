#pragma once

#include <string>
#include <utility>
#include <vector>

#include "support/TestWorld.h"

namespace testing_support {

struct GameRun {
    int status = -1;  // the exit status, or -1 when the game did not exit normally
    std::string out;
    std::string err;
};

// The real executable with `args` (no shell), its output caught in files of `dir`, with
// `environment` set for it alone.
GameRun runGame(const TempDir& dir, const std::vector<std::string>& args,
                const std::vector<std::pair<std::string, std::string>>& environment = {});

// The same for another program (a copy of the game, say).
GameRun runProgram(const std::string& program, const TempDir& dir, const std::vector<std::string>& args,
                   const std::vector<std::pair<std::string, std::string>>& environment = {});

std::string readText(const std::string& path);

}  // namespace testing_support
