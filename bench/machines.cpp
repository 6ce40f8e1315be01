#include <benchmark/benchmark.h>

#include <cstdint>

#include "BenchWorld.h"
#include "game/machines/WheelMover.h"
#include "platform/frontend/install/Install.h"
#include "platform/core/engine/Engine.h"

using namespace platform;

namespace {

// A yard's worth of wheels, each turning about its axle every frame.
void BM_FrameWheelMovers(benchmark::State& state) {
    Engine engine;
    platform::install(engine);
    for (int64_t i = 0; i < state.range(0); ++i) {
        engine.createObject("Wheel").addComponent<game::WheelMover>().X = true;
    }
    engine.step(bench::frameTime);  // first-frame calls out of the way
    for (auto _ : state) engine.step(bench::frameTime);
}
BENCHMARK(BM_FrameWheelMovers)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
