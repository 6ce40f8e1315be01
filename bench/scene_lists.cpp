// A scene that repeats one object over a list file: what a list's length costs to load. Each
// copy costs the same, so the time per entry should not grow with the list.
#include <benchmark/benchmark.h>

#include <string>

#include "BenchWorld.h"
#include "platform/core/engine/Engine.h"
#include "platform/core/scene/SceneManager.h"
#include "platform/frontend/install/Install.h"

namespace {

std::string listOf(int64_t entries) {
    std::string text = R"({"entries": [)";
    for (int64_t i = 0; i < entries; ++i)
        text += (i ? ",\n" : "") + std::string(R"({"name": "Part)") + std::to_string(i) + R"(", "weight": )" +
                std::to_string(i % 1000) + "}";
    return text + "]}";
}

void BM_SceneListLoad(benchmark::State& state) {
    bench::TempDir dir;
    dir.write("build.json", R"({"scenes": ["Listed"]})");
    dir.write("parts.json", listOf(state.range(0)));
    dir.write("Listed.json", R"({ "objects": [ { "forEach": "parts",
        "repeat": { "name": "{name}", "position": [{ "entry": "weight" }, 0, 0] } } ] })");
    platform::Engine engine;
    platform::install(engine);
    engine.scenes().useBuild(dir.path());
    for (auto _ : state) {
        engine.scenes().clearCache();
        if (!engine.scenes().loadNow("Listed")) state.SkipWithError("the scene did not load");
    }
    bench::countItems(state, "entries", "entry", static_cast<double>(state.range(0)));
}
BENCHMARK(BM_SceneListLoad)->Arg(10'000)->Arg(40'000)->Arg(160'000)->Arg(600'000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
