/*
 * Times the preference store by itself, with no engine around it. Each iteration sets eight
 * integers and flushes them to a database in a temporary directory of its own.
 */
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "platform/services/prefs/PreferenceStore.h"

namespace {

// One saved-progress property write: eight keys, then a durable commit.
void eightKeysThenFlush(benchmark::State& state) {
    std::string dir = (std::filesystem::temp_directory_path() / "cs-bench-prefs-XXXXXX").string();
    // mkdtemp fills in the trailing XXXXXX in place, so dir names a real directory only after this
    // call.
    if (!mkdtemp(dir.data())) {
        state.SkipWithError("cannot create a temporary directory");
        return;
    }
    {
        // The inner scope lets go of the store before its directory is removed; log comes first so
        // that it outlives the store.
        platform::Log log;
        auto store = platform::PreferenceStore::open(dir + "/prefs.sqlite", log);
        const std::string keys[] = {"level", "stage", "coins", "stars", "crane", "truck", "bricks", "time"};
        int value = 0;
        for (auto _ : state) {
            // The counter never repeats, so each write changes its key: "level" gets 1, then 9,
            // then 17.
            for (const auto& key : keys) store->setInt(key, ++value);
            store->flush();
        }
    }
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}
BENCHMARK(eightKeysThenFlush);

}  // namespace

BENCHMARK_MAIN();
