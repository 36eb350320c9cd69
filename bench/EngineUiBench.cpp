// Frame cost of the engine's second half: a screen's worth of tweens and animators stepping, the
// load of a busy menu (coin counters, fading panels, animated fighters) at 60 frames a second.
#include <benchmark/benchmark.h>

#include "platform/engine/Animator.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/KeyValueStore.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Settings.hpp"
#include "platform/engine/Tweens.hpp"

namespace {

// Times 600 engine steps per iteration under two kinds of load: looping tweens on many objects,
// and many animators that share one graph and are triggered at intervals. Each iteration starts
// from a fresh in-memory engine, so no tween or animator state carries over. Set-up and teardown
// run with the timer paused, which leaves the trigger calls and the steps in the measured time.
std::unique_ptr<engine::Engine> freshEngine() {
    return std::make_unique<engine::Engine>(engine::KeyValueStore::openInMemory(), std::make_unique<engine::Settings>(), 1);
}

void BM_TweenFrames(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto eng = freshEngine();
        auto& tweens = eng->system<engine::Tweens>();
        for (int i = 0; i < count; ++i) {
            auto o = eng->createObject("Panel" + std::to_string(i));
            // Endless yoyo loops keep every tween running for all 600 frames; a single two-second
            // move could finish early and leave later frames with less work.
            tweens.move(o, {100.f, 0.f, 0.f}, 2.f).loops(-1, engine::LoopType::Yoyo);
        }
        state.ResumeTiming();
        for (int f = 0; f < 600; ++f) eng->step();
        state.PauseTiming();
        eng.reset();
        state.ResumeTiming();
    }
    state.counters["frames"] = benchmark::Counter(600.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_TweenFrames)->Arg(200)->Unit(benchmark::kMillisecond);

void BM_AnimatorFrames(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    engine::AnimationGraph g;
    g.parameters = {{"btn1", engine::AnimationParameter::Trigger}};
    g.states = {{.name = "Idle", .clip = {"idle", 1.f}, .loop = true},
                {.name = "Punch", .clip = {"punch", 0.5f}, .next = "Idle"}};
    g.transitions = {{.from = "Idle", .to = "Punch", .conditions = {{"btn1"}}}};
    // The graph is built once, outside the loop, and shared as const, so animators can't change it
    // and iterations don't pay for building it.
    auto graph = std::make_shared<const engine::AnimationGraph>(std::move(g));
    for (auto _ : state) {
        state.PauseTiming();
        auto eng = freshEngine();
        std::vector<engine::Handle<engine::Animator>> animators;
        for (int i = 0; i < count; ++i) animators.push_back(eng->createObject("Fighter")->add<engine::Animator>(graph));
        state.ResumeTiming();
        for (int f = 0; f < 600; ++f) {
            // Fires on frames 0, 40, 80 and so on up to 560, which is 15 triggers per animator in
            // each iteration.
            if (f % 40 == 0)
                for (auto& a : animators) a->setTrigger("btn1");
            eng->step();
        }
        state.PauseTiming();
        // The handles are dropped before the engine that owns their targets, so none outlives it.
        animators.clear();
        eng.reset();
        state.ResumeTiming();
    }
    state.counters["frames"] = benchmark::Counter(600.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_AnimatorFrames)->Arg(50)->Unit(benchmark::kMillisecond);

} // namespace
