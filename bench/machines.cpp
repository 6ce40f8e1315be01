#include <benchmark/benchmark.h>

#include <cstdint>

#include "BenchWorld.h"
#include "game/Install.h"
#include "game/machines/MachineCamera.h"
#include "game/machines/MachineControls.h"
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

// Scenery: no frame call of its own.
class Prop : public Behaviour {};

// The play camera following the driven machine in a scene of N still objects, each with a
// component of its own: what the camera costs should not grow with what stands around.
void BM_FrameMachineCamera(benchmark::State& state) {
    Engine engine;
    platform::install(engine);
    game::install(engine);
    for (int64_t i = 0; i < state.range(0); ++i) engine.createObject("Prop").addComponent<Prop>();
    SceneObject& panel = engine.createObject("Panel");
    SceneObject& truck = engine.createObject("Truck");
    truck.addComponent<game::MachineControls>().controls = &panel;
    engine.createObject("Camera").addComponent<game::MachineCamera>();
    engine.step(bench::frameTime);
    for (auto _ : state) engine.step(bench::frameTime);
    bench::countItems(state, "objects", "object", static_cast<double>(state.range(0)));
}
BENCHMARK(BM_FrameMachineCamera)->ArgName("objects")->Arg(10)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
