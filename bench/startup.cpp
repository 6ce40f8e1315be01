// Start-up of the real executable, each iteration a fresh process: to the first frame of the
// main menu and out, headless and with a window (SDL's offscreen driver, no display needed).
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "BenchWorld.h"

extern char** environ;

namespace {

// Runs the game with `args` and the environment plus `extra`, its output dropped.
void runGame(benchmark::State& state, std::vector<std::string> args, const std::vector<std::string>& extra) {
    args.insert(args.begin(), CS_GAME_EXECUTABLE);
    std::vector<char*> argv;
    for (auto& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    std::vector<std::string> environment(extra);
    for (char** at = environ; *at; ++at) environment.emplace_back(*at);
    std::vector<char*> envp;
    for (auto& entry : environment) envp.push_back(entry.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    int status = 0;
    if (posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0 ||
        waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        state.SkipWithError("the game did not start and exit cleanly");
    posix_spawn_file_actions_destroy(&actions);
}

void startToMainMenu(benchmark::State& state, bool headless) {
    bench::TempDir dir;
    std::vector<std::string> args = {"--scene", "MainMenu", "--frames", "1", "--prefs", dir.file("prefs.sqlite"),
                                     "--set", "feeds.embeddedServer=false"};
    if (headless) args.emplace_back("--headless");
    // No SDL_AUDIODRIVER: the windowed start pays for finding out that there is no sound card.
    const std::vector<std::string> environment = {"SDL_VIDEODRIVER=offscreen"};
    for (auto _ : state) runGame(state, args, environment);
}

void BM_StartHeadlessToMainMenu(benchmark::State& state) { startToMainMenu(state, true); }
BENCHMARK(BM_StartHeadlessToMainMenu)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);

void BM_StartWindowedToMainMenu(benchmark::State& state) { startToMainMenu(state, false); }
BENCHMARK(BM_StartWindowedToMainMenu)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);

}  // namespace

BENCHMARK_MAIN();
