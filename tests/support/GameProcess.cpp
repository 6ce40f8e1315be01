/*
 * Runs a program as a child process with its output sent to two files, waits for it to end and
 * returns its exit status with both texts. runGame is the same call with the game's own path
 * filled in.
 */
#include "support/GameProcess.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace testing_support {

GameRun runGame(const TempDir& dir, const std::vector<std::string>& args,
                const std::vector<std::pair<std::string, std::string>>& environment) {
    return runProgram(CS_GAME_EXECUTABLE, dir, args, environment);
}

GameRun runProgram(const std::string& program, const TempDir& dir, const std::vector<std::string>& args,
                   const std::vector<std::pair<std::string, std::string>>& environment) {
    const std::string out = dir.file("stdout.txt"), err = dir.file("stderr.txt");
    // execv takes pointers to mutable characters, so the arguments are copied. The copies must
    // live until the fork, as argv points into them.
    std::vector<std::string> owned(args);
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (auto& arg : owned) argv.push_back(arg.data());
    argv.push_back(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        for (const auto& [name, value] : environment) setenv(name.c_str(), value.c_str(), 1);
        dup2(open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), STDOUT_FILENO);
        dup2(open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), STDERR_FILENO);
        execv(program.c_str(), argv.data());
        // Reached only when execv fails. _exit skips the exit handlers and stream buffers
        // inherited from the test process.
        _exit(127);
    }
    int status = 0;
    // The files are read only after the child has ended, when its output is complete.
    waitpid(child, &status, 0);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, readText(out), readText(err)};
}

std::string readText(const std::string& path) {
    // A file that cannot be opened reads as an empty string.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace testing_support
