// The profile flushes the settings store after every change, so one committed
// single-key flush is the cost a tap can pay.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/storage/SettingsStore.h"

static void BM_SettingsStoreSingleKeyFlush(benchmark::State& state) {
    std::string dir = (std::filesystem::temp_directory_path() / "gbbench-XXXXXX").string();
    if (!mkdtemp(&dir[0])) {
        state.SkipWithError("no temp dir");
        return;
    }
    {
        gb::SettingsStore store;
        store.open(dir);
        int i = 0;
        for (auto _ : state) {
            store.setInt("glod", ++i);
            benchmark::DoNotOptimize(store.flush());
        }
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SettingsStoreSingleKeyFlush)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
