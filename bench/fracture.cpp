/*
 * Times engine steps over a loaded scene in which a chunked building stands untouched on the
 * ground. The scene is written to a temporary directory and loaded by name, a few steps run
 * untimed, and then each iteration advances the engine by one fixed step. Afterwards the chunks
 * are examined, so a run in which the building broke up is reported as an error and not as a
 * timing.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "BenchWorld.h"
#include "ads/Install.h"
#include "game/Install.h"
#include "platform/frontend/install/Install.h"
#include "platform/core/engine/Engine.h"
#include "platform/frontend/fracture/ChunkedStructure.h"
#include "platform/frontend/fracture/StructureChunk.h"
#include "platform/core/scene/SceneManager.h"

using namespace platform;

namespace {

// A structure of 500 standing chunks on the ground and nothing touching it: what one fixed step
// costs (every behaviour's physics step and the physics world's), as a building waits in a level.
void BM_FractureStructureAtRest(benchmark::State& state) {
    bench::TempDir dir;
    dir.write("build.json", R"({"scenes": ["Rest"]})");
    // The ground box is 1 high and centred at -0.5, so its top lies at y = 0. The counts 10 x 5 x
    // 10 give the 500 chunks.
    dir.write("Rest.json", R"({ "objects": [
        { "name": "Ground", "position": [0, -0.5, 0], "components": [ { "type": "BoxCollider", "size": [100, 1, 100] } ] },
        { "name": "Building", "components": [ { "type": "ChunkedStructure", "size": [10, 5, 10], "counts": [10, 5, 10],
            "jitter": 0.25, "seed": 3, "forceThreshold": 2000, "mass": 50000 } ] } ] })");
    Engine engine;
    platform::install(engine);
    ads::install(engine);
    game::install(engine);
    engine.scenes().useBuild(dir.path());
    if (!engine.scenes().loadNow("Rest")) {
        state.SkipWithError("the scene did not load");
        return;
    }
    auto& building = *engine.find("Building")->getComponent<ChunkedStructure>();
    // Ten untimed steps keep first-frame work and the first contacts with the ground out of the
    // measurement.
    for (int i = 0; i < 10; ++i) engine.step(GameClock::fixedDeltaTime);
    for (auto _ : state) engine.step(GameClock::fixedDeltaTime);
    // A loose chunk would mean that the loop timed moving bodies, not a structure at rest, so the
    // result is thrown away.
    for (const auto& chunk : building.chunks())
        if (chunk->loose()) {
            state.SkipWithError("a chunk at rest came loose");
            return;
        }
    state.counters["chunks"] = static_cast<double>(building.chunks().size());
}
BENCHMARK(BM_FractureStructureAtRest)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
