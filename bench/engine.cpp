#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "BenchWorld.h"
#include "platform/core/engine/Behaviour.h"
#include "platform/frontend/install/Install.h"
#include "platform/core/engine/Engine.h"
#include "platform/core/engine/Heap.h"
#include "platform/core/scene/SceneManager.h"
#include "platform/core/engine/TypeRegistry.h"
#include "platform/core/time/Routine.h"

using namespace platform;

namespace {

class Turner : public Behaviour {
public:
    void onFrame() override { transform().rotate({10, 0, 0}); }
};

void BM_FrameTurningBehaviours(benchmark::State& state) {
    Engine engine;
    platform::install(engine);
    for (int64_t i = 0; i < state.range(0); ++i) engine.createObject("Turner").addComponent<Turner>();
    engine.step(bench::frameTime);  // first-frame calls out of the way
    for (auto _ : state) engine.step(bench::frameTime);
    bench::countItems(state, "behaviours", "behaviour", static_cast<double>(state.range(0)));
}
BENCHMARK(BM_FrameTurningBehaviours)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Has no frame call, so the frame cost is the scheduler's alone.
class Waiter : public Behaviour {
public:
    int64_t wakeUps = 0;
    Routine wait() {
        for (;;) {
            co_await waitSeconds(0.1);
            ++wakeUps;
        }
    }
};

// Staggered: an equal share starts in each of the six frames of one 0.1 s period, so about
// N/6 routines wake in every frame instead of all N in one frame out of six. With `perBehaviour`
// 1 each routine has a behaviour (and an object) of its own, else one behaviour owns them all.
void BM_FrameWaitingRoutines(benchmark::State& state) {
    constexpr int framesPerPeriod = 6;
    Engine engine;
    platform::install(engine);
    const int64_t count = state.range(0);
    const bool perBehaviour = state.range(1) != 0;
    std::vector<Waiter*> waiters;
    for (int64_t i = 0; i < (perBehaviour ? count : 1); ++i)
        waiters.push_back(&engine.createObject("Waiter").addComponent<Waiter>());
    for (int frame = 0; frame < framesPerPeriod; ++frame) {
        for (int64_t i = frame; i < count; i += framesPerPeriod) {
            Waiter& owner = *waiters[perBehaviour ? static_cast<size_t>(i) : 0];
            owner.startRoutine(owner.wait());
        }
        engine.step(bench::frameTime);
    }
    const auto wakeUps = [&] {
        int64_t total = 0;
        for (const Waiter* waiter : waiters) total += waiter->wakeUps;
        return total;
    };
    const int64_t before = wakeUps();
    for (auto _ : state) engine.step(bench::frameTime);
    state.counters["wakeUps"] = benchmark::Counter(static_cast<double>(wakeUps() - before), benchmark::Counter::kAvgIterations);
    bench::countItems(state, "routines", "routine", static_cast<double>(count));
}
BENCHMARK(BM_FrameWaitingRoutines)
    ->ArgNames({"routines", "perBehaviour"})
    ->ArgsProduct({{1000, 10000}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

class Marker : public Behaviour {};
class Lamp : public Behaviour {};
class Absent : public Behaviour {};

// Looking up a component each object lacks, across N objects carrying a transform and two
// registered behaviours. With `byCast` 1 it is done by dynamic_cast per component, as
// getComponent once did, for comparison.
void BM_ComponentLookupMiss(benchmark::State& state) {
    Engine engine;
    platform::install(engine);
    engine.types().add<Marker>("Marker");
    engine.types().add<Lamp>("Lamp");
    engine.types().add<Absent>("Absent");
    std::vector<SceneObject*> objects;
    for (int64_t i = 0; i < state.range(0); ++i) {
        SceneObject& object = engine.createObject("Lit");
        object.addComponent<Marker>();
        object.addComponent<Lamp>();
        objects.push_back(&object);
    }
    const bool byCast = state.range(1) != 0;
    for (auto _ : state)
        for (const SceneObject* object : objects) {
            const Absent* found = nullptr;
            if (byCast) {
                for (const auto& component : object->components())
                    if ((found = dynamic_cast<const Absent*>(component.get()))) break;
            } else {
                found = object->getComponent<Absent>();
            }
            benchmark::DoNotOptimize(found);
        }
    bench::countItems(state, "objects", "object", static_cast<double>(state.range(0)));
}
BENCHMARK(BM_ComponentLookupMiss)
    ->ArgNames({"objects", "byCast"})
    ->ArgsProduct({{10000}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

// N explicit root objects, each with one behaviour and one plain child.
nlohmann::json componentsOf(const std::vector<const char*>& types) {
    nlohmann::json components = nlohmann::json::array();
    for (const char* type : types) components.push_back({{"type", type}});
    return components;
}

std::string sceneOf(int64_t count, const std::vector<const char*>& components = {"Marker"}) {
    nlohmann::json objects = nlohmann::json::array();
    for (int64_t i = 0; i < count; ++i) {
        const std::string name = "Object" + std::to_string(i);
        objects.push_back({{"name", name},
                           {"position", {static_cast<double>(i % 100), 0, static_cast<double>(i / 100)}},
                           {"components", componentsOf(components)},
                           {"children", {{{"name", name + "Child"}}}}});
    }
    return nlohmann::json{{"scene", "Big"}, {"objects", objects}}.dump();
}

// Each iteration builds the scene and tears down the previous copy. With the second argument 1
// (cold) it also reads and checks the file; with 0 the checked scene comes from the cache, as
// it does when a level is reloaded.
void BM_SceneLoad(benchmark::State& state) {
    const bool cold = state.range(1) != 0;
    bench::TempDir dir;
    dir.write("build.json", R"({"scenes": ["Big"]})");
    dir.write("Big.json", sceneOf(state.range(0)));
    Engine engine;
    platform::install(engine);
    engine.types().add<Marker>("Marker");
    engine.scenes().useBuild(dir.path());
    if (!engine.scenes().loadNow("Big")) {
        state.SkipWithError("the scene did not load");
        return;
    }
    for (auto _ : state) {
        if (cold) engine.scenes().clearCache();
        engine.scenes().loadNow("Big");
    }
    state.counters["objects"] =
        benchmark::Counter(static_cast<double>(state.range(0)), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_SceneLoad)
    ->ArgNames({"objects", "cold"})
    ->ArgsProduct({{1000, 10000, 50000}, {1, 0}})
    ->Unit(benchmark::kMillisecond);

// A level is mostly drawn things: each object's mesh renderer joins the render lists as the
// scene goes live and leaves as it is torn down, with no back end to read them (headless).
// With "collider" 1 each also has a box collider, as a level's walls and tiles do.
void BM_SceneLoadDrawn(benchmark::State& state) {
    bench::TempDir dir;
    dir.write("build.json", R"({"scenes": ["Big"]})");
    const bool collider = state.range(1) != 0;
    dir.write("Big.json", sceneOf(state.range(0), collider ? std::vector<const char*>{"MeshRenderer", "BoxCollider"}
                                                           : std::vector<const char*>{"MeshRenderer"}));
    Engine engine;
    platform::install(engine);
    engine.scenes().useBuild(dir.path());
    if (!engine.scenes().loadNow("Big")) {
        state.SkipWithError("the scene did not load");
        return;
    }
    for (auto _ : state) engine.scenes().loadNow("Big");
    state.counters["objects"] =
        benchmark::Counter(static_cast<double>(state.range(0)), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_SceneLoadDrawn)
    ->ArgNames({"objects", "collider"})
    ->ArgsProduct({{10000}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

// Frames of a still level of drawn objects, headless: what the lists cost when nothing reads them.
void BM_FrameDrawnObjects(benchmark::State& state) {
    Engine engine;
    platform::install(engine);
    const TypeInfo& drawn = *engine.types().find("MeshRenderer");
    for (int64_t i = 0; i < state.range(0); ++i) {
        SceneObject& object = engine.createObject("Drawn");
        object.addComponent(drawn.create(), &drawn);
        object.addComponent<Turner>();
    }
    engine.step(bench::frameTime);
    for (auto _ : state) engine.step(bench::frameTime);
    bench::countItems(state, "objects", "object", static_cast<double>(state.range(0)));
}
BENCHMARK(BM_FrameDrawnObjects)->Arg(10000)->Unit(benchmark::kMicrosecond);

// ---- cold loads in a fresh process ---------------------------------------------------------
// A process that has run other benchmarks has a used heap; these loads run in a new process
// each (this program again, started with --cold-loads DIR N), which loads the scene N times
// without the cache and prints each load's milliseconds.

constexpr const char* coldLoadsFlag = "--cold-loads";

int coldLoads(const std::string& directory, int count) {
    platform::prepareHeap();  // as the game's programs start
    Engine engine;
    platform::install(engine);
    engine.types().add<Marker>("Marker");
    engine.scenes().useBuild(directory);
    for (int i = 0; i < count; ++i) {
        engine.scenes().clearCache();
        const auto start = std::chrono::steady_clock::now();
        if (!engine.scenes().loadNow("Big")) return 1;
        std::cout << std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() << "\n";
    }
    return 0;
}

std::string selfPath;

// Runs `argv` and returns its standard output, or nothing when it fails.
std::optional<std::string> output(std::vector<std::string> argv) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    std::vector<char*> args;
    for (auto& arg : argv) args.push_back(arg.data());
    args.push_back(nullptr);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    std::string text;
    char chunk[4096];
    for (ssize_t got; (got = read(pipeEnds[0], chunk, sizeof chunk)) > 0;) text.append(chunk, static_cast<size_t>(got));
    close(pipeEnds[0]);
    int status = 0;
    if (spawned != 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return text;
}

std::vector<double> coldLoadTimes(const std::string& directory, int count) {
    std::istringstream lines(output({selfPath, coldLoadsFlag, directory, std::to_string(count)}).value_or(""));
    std::vector<double> times;
    for (double ms; lines >> ms;) times.push_back(ms);
    return times;
}

// One cold load per fresh process; the time is the load's alone, not the process start.
void BM_SceneLoadFreshProcess(benchmark::State& state) {
    bench::TempDir dir;
    dir.write("build.json", R"({"scenes": ["Big"]})");
    dir.write("Big.json", sceneOf(state.range(0)));
    for (auto _ : state) {
        const auto times = coldLoadTimes(dir.path(), 1);
        if (times.size() != 1) {
            state.SkipWithError("the load process failed");
            return;
        }
        state.SetIterationTime(times[0] / 1000);
    }
    state.counters["objects"] =
        benchmark::Counter(static_cast<double>(state.range(0)), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_SceneLoadFreshProcess)->ArgName("objects")->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond);

// Six cold loads in one fresh process: each load's time, and the sixth against the first.
void BM_SceneLoadRepeated(benchmark::State& state) {
    constexpr int loads = 6;
    bench::TempDir dir;
    dir.write("build.json", R"({"scenes": ["Big"]})");
    dir.write("Big.json", sceneOf(state.range(0)));
    std::vector<std::vector<double>> series;
    for (auto _ : state) {
        auto times = coldLoadTimes(dir.path(), loads);
        if (times.size() != loads) {
            state.SkipWithError("the load process failed");
            return;
        }
        double total = 0;
        for (const double ms : times) total += ms;
        state.SetIterationTime(total / 1000 / loads);
        series.push_back(std::move(times));
    }
    for (int i = 0; i < loads; ++i) {
        std::vector<double> column;
        for (const auto& times : series) column.push_back(times[static_cast<size_t>(i)]);
        std::nth_element(column.begin(), column.begin() + static_cast<long>(column.size() / 2), column.end());
        state.counters["load" + std::to_string(i + 1) + "_ms"] = column[column.size() / 2];
    }
    state.counters["sixth_to_first"] = state.counters["load6_ms"] / state.counters["load1_ms"];
    state.counters["objects"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_SceneLoadRepeated)->ArgName("objects")->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond);

// ---- the game's start with a big scene -------------------------------------------------------
// `construction-site --headless --frames 1` in a fresh process, on a copy of the assets whose
// only scene holds N objects written out in full (each a Rotate with one child). The time is
// the whole run; N = 1 gives what the start costs without the scene.

nlohmann::json fullObject(const std::string& name, int64_t i) {
    return {{"name", name},
            {"tag", "Untagged"},
            {"layer", 0},
            {"active", true},
            {"position", {static_cast<double>(i % 100), 0, static_cast<double>(i / 100)}},
            {"rotation", {0, static_cast<double>(i % 360), 0}},
            {"scale", {1, 1, 1}}};
}

std::string fullSceneOf(int64_t count) {
    nlohmann::json objects = nlohmann::json::array();
    for (int64_t i = 0; i < count; ++i) {
        const std::string name = "Object" + std::to_string(i);
        nlohmann::json object = fullObject(name, i);
        object["components"] = {{{"type", "Rotate"}}};
        object["children"] = {fullObject(name + "Child", i)};
        objects.push_back(std::move(object));
    }
    return nlohmann::json{{"scene", "Big"}, {"objects", objects}}.dump(1);
}

void BM_GameStartWithScene(benchmark::State& state) {
    bench::TempDir dir;
    for (const auto& entry : std::filesystem::directory_iterator(CS_DEFAULT_ASSETS_DIR))
        if (entry.path().filename() != "scenes")
            std::filesystem::create_symlink(entry.path(), dir.file(entry.path().filename().string()));
    std::filesystem::create_directory(dir.file("scenes"));
    dir.write("scenes/build.json", R"({"scenes": ["Big"]})");
    dir.write("scenes/Big.json", fullSceneOf(state.range(0)));
    const std::vector<std::string> command = {CS_GAME_EXECUTABLE, "--headless", "--frames", "1",
                                              "--set", "assets.path=" + dir.path(),
                                              "--prefs", dir.file("prefs.sqlite")};
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        if (!output(command)) {
            state.SkipWithError("the game did not run");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    state.counters["objects"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_GameStartWithScene)->ArgName("objects")->Arg(1)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::strcmp(argv[1], coldLoadsFlag) == 0) return coldLoads(argv[2], std::atoi(argv[3]));
    selfPath = std::filesystem::read_symlink("/proc/self/exe").string();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
