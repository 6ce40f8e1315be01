#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "BenchWorld.h"
#include "platform/Install.h"
#include "platform/core/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/core/TypeRegistry.h"
#include "platform/time/Routine.h"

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

// N explicit root objects, each with one behaviour and one plain child.
std::string sceneOf(int64_t count) {
    nlohmann::json objects = nlohmann::json::array();
    for (int64_t i = 0; i < count; ++i) {
        const std::string name = "Object" + std::to_string(i);
        objects.push_back({{"name", name},
                           {"position", {static_cast<double>(i % 100), 0, static_cast<double>(i / 100)}},
                           {"components", {{{"type", "Marker"}}}},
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
    ->ArgsProduct({{1000, 10000}, {1, 0}})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
