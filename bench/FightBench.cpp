// Cost of the fight step between two computer players, on the bare simulation and inside the
// engine, and the memory a running match holds. The target is about 1 us a step: a 99-second
// round (4,950 steps) in 5 ms of CPU.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "platform/engine/Engine.hpp"
#include "platform/engine/KeyValueStore.hpp"
#include "platform/engine/Settings.hpp"
#include "platform/fightkit/FightDataLoader.hpp"
#include "platform/fightkit/FightFramework.hpp"
#include "platform/fightkit/FightMatchRunner.hpp"

namespace {

using namespace fightkit;

const FightData& data() {
    static const FightData d = FightDataLoader::load(std::filesystem::path(DOJO_SOURCE_DIR) / "assets" / "fightkit");
    return d;
}

std::unique_ptr<FightMatchRunner> newMatch(std::uint64_t seed) {
    const FightConfig& c = data().config;
    FightMatchRunner::Options o;
    o.config.roundOptions = c.roundOptions;
    o.config.selectedLanguage = c.selectedLanguage;
    o.config.aiOptions = c.aiOptions;
    o.player1 = c.characters[seed % c.characters.size()];
    o.player2 = c.opponents[(seed * 7 + 3) % c.opponents.size()];
    o.stage = c.stages.front();
    o.difficulty = {AiDifficulty::Hard, AiDifficulty::Normal};
    o.seed = seed;
    return std::make_unique<FightMatchRunner>(o);
}

constexpr int kRoundSteps = 99 * 50;

// One 99-second round's worth of AI-against-AI steps; a match that ends early is replaced by a new
// one outside the timing.
void BM_FightRoundAiVsAi(benchmark::State& state) {
    std::uint64_t seed = 1;
    auto match = newMatch(seed);
    for (auto _ : state) {
        for (int i = 0; i < kRoundSteps; ++i) {
            if (match->fight().matchOver()) {
                state.PauseTiming();
                match = newMatch(++seed);
                state.ResumeTiming();
            }
            match->step();
        }
        benchmark::DoNotOptimize(match->fight().state());
    }
    state.SetItemsProcessed(state.iterations() * kRoundSteps);
    state.counters["fight_state_bytes"] = static_cast<double>(sizeof(FightState));
    state.counters["running_match_bytes"] = static_cast<double>(match->fight().memoryBytes());
}
BENCHMARK(BM_FightRoundAiVsAi)->Unit(benchmark::kMillisecond);

// One engine frame (1/60 s) of a running framework match: the loop, the step and the syncing of
// the controllers, definitions and objects.
void BM_FightEngineFrame(benchmark::State& state) {
    FightFramework::ResetFramework();
    {
        engine::Engine e(engine::KeyValueStore::openInMemory(),
                         std::make_unique<engine::Settings>(engine::Settings::fromText("{}", "bench.json")), 1);
        FightFramework::LoadFightData(std::filesystem::path(DOJO_SOURCE_DIR) / "assets" / "fightkit");
        auto startMatch = [] {
            FightConfig& c = FightFramework::fightConfig;
            c.player1Character = c.characters[2];
            c.player2Character = c.opponents[9];
            FightFramework::SetAiControl(1, true);
            FightFramework::StartMatch(0.f);
        };
        startMatch();
        for (auto _ : state) {
            const FightSimulation* fight = FightFramework::currentFight();
            if (!fight || fight->matchOver()) {
                state.PauseTiming();
                FightFramework::EndMatch();
                startMatch();
                e.step();
                state.ResumeTiming();
            }
            e.step();
        }
        FightFramework::ResetFramework();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FightEngineFrame)->Unit(benchmark::kMicrosecond);

} // namespace
