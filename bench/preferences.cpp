#include <benchmark/benchmark.h>

#include "BenchWorld.h"
#include "game/flow/Preferences.h"
#include "platform/frontend/install/Install.h"
#include "platform/core/engine/Engine.h"
#include "platform/services/prefs/PreferenceStore.h"

namespace {

// What game code does to save one property: a fresh record (eight reads), then eight
// writes and a durable flush.
void BM_PreferencesPropertyWrite(benchmark::State& state) {
    bench::TempDir dir;
    platform::Engine engine;
    platform::install(engine);
    engine.setPrefs(platform::PreferenceStore::open(dir.file("prefs.sqlite"), engine.log()));
    int level = 0;
    for (auto _ : state) game::Preferences::Instance()->Level(++level);
    game::Preferences::_instance.reset();
}
BENCHMARK(BM_PreferencesPropertyWrite)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
