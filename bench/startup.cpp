// Start-up of the real executable, each iteration a fresh process: to the first frame of the
// main menu and out, headless and with a window (SDL's offscreen driver, no display needed).
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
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

enum class Start { Headless, WindowedCold, WindowedWarm };

void startToMainMenu(benchmark::State& state, Start start) {
    bench::TempDir dir;
    std::vector<std::string> args = {"--scene", "MainMenu", "--frames", "1", "--prefs", dir.file("prefs.sqlite"),
                                     "--set", "feeds.embeddedServer=false"};
    if (start == Start::Headless) args.emplace_back("--headless");
    // No SDL_AUDIODRIVER: the windowed start pays for finding out that there is no sound card.
    // The cache folder holds the driver's own shader cache.
    const std::string cache = dir.file("cache");
    const std::vector<std::string> environment = {"SDL_VIDEODRIVER=offscreen", "XDG_CACHE_HOME=" + cache};
    if (start == Start::WindowedWarm) runGame(state, args, environment);
    for (auto _ : state) {
        if (start == Start::WindowedCold) {
            state.PauseTiming();
            std::filesystem::remove_all(cache);
            state.ResumeTiming();
        }
        runGame(state, args, environment);
    }
}

void BM_StartHeadlessToMainMenu(benchmark::State& state) { startToMainMenu(state, Start::Headless); }
BENCHMARK(BM_StartHeadlessToMainMenu)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);

// Cold: the first start after installing or a driver update; warm: every start after it.
void BM_StartWindowedColdCache(benchmark::State& state) { startToMainMenu(state, Start::WindowedCold); }
BENCHMARK(BM_StartWindowedColdCache)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);

void BM_StartWindowedWarmCache(benchmark::State& state) { startToMainMenu(state, Start::WindowedWarm); }
BENCHMARK(BM_StartWindowedWarmCache)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);

}  // namespace

BENCHMARK_MAIN();
