/*
 * Supplies a window opener that replaces this process with the drawing program, so on success no
 * window host is ever returned.
 */
#include "app/WindowProgram.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

#include "app/App.h"

namespace app {

namespace {

// Next to this program; the build and an installed game keep the two together.
constexpr const char* WindowProgramName = "construction-site-window";

std::string windowProgram() {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    // Without the link, the bare name is tried in the current directory, since execv does not
    // search PATH.
    return (error ? std::filesystem::path(WindowProgramName) : self.parent_path() / WindowProgramName).string();
}

}  // namespace

WindowOpener handOverToWindowProgram(char** argv) {
    // Keeps only the pointer, so argv must stay valid until the opener runs.
    return [argv](const Options&) -> std::unique_ptr<WindowHost> {
        const std::string program = windowProgram();
        ::execv(program.c_str(), argv);
        // Reached only when execv fails, as a successful call does not return.
        throw StartError("cannot start " + program + ": " + std::strerror(errno) +
                             " (use --headless to run without a window)",
                         NoWindowExitCode);
    };
}

}  // namespace app
