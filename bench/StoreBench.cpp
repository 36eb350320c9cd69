// Cost of a flush with 1 and with 100 pending writes, against a real file in the temp folder
// (set TMPDIR to measure another disk). Only flush() is timed: the writes that make the pending
// changes are set up with the timer paused. Each round writes new values so every flush commits.
#include "platform/engine/KeyValueStore.hpp"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {
namespace fs = std::filesystem;

void BM_StoreFlush(benchmark::State& state) {
    const auto writes = static_cast<int>(state.range(0));
    const fs::path dir = fs::temp_directory_path() / ("dojo-store-bench-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    {
        auto store = engine::KeyValueStore::open(dir);
        std::vector<std::string> keys;
        for (int i = 0; i < writes; ++i) keys.push_back("progress.slot " + std::to_string(i));
        std::int32_t round = 0;
        for (auto _ : state) {
            state.PauseTiming();
            ++round;
            for (const auto& key : keys) store->setInt(key, round);
            state.ResumeTiming();
            store->flush();
        }
        if (store->pendingWrites() != 0) state.SkipWithError("flush left writes pending");
        state.SetItemsProcessed(state.iterations() * writes);
    }
    fs::remove_all(dir);
}
BENCHMARK(BM_StoreFlush)->Arg(1)->Arg(100)->Unit(benchmark::kMicrosecond);

} // namespace
