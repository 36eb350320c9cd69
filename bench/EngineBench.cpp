// Frame cost of the engine core: a scene of 100 objects with a component that works every frame.
#include <benchmark/benchmark.h>

#include "platform/engine/Engine.hpp"
#include "platform/engine/KeyValueStore.hpp"
#include "platform/engine/Settings.hpp"

namespace {

// Measures the frame cost of a scene where each of the requested objects turns itself on every
// frame. The benchmark builds a new engine per iteration, gives each object a child and a Spinner,
// and times 10,000 steps, while building and tearing down happen with the timer paused. Spinner
// adds 90 degrees per second of clock time, so its speed doesn't depend on frame length.
class Spinner : public engine::ComponentOf<Spinner> {
public:
    float angle = 0;
    void onFrame() override {
        angle += engine().clock().deltaTime() * 90.f;
        object().setLocalEulerAngles({0, angle, 0});
    }
};

void BM_EngineFrames(benchmark::State& state) {
    const int objects = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto eng = std::make_unique<engine::Engine>(engine::KeyValueStore::openInMemory(),
                                                    std::make_unique<engine::Settings>(), 1);
        for (int i = 0; i < objects; ++i) {
            auto o = eng->createObject("Object" + std::to_string(i));
            o->addChild("Child");
            o->add<Spinner>();
        }
        state.ResumeTiming();
        for (int f = 0; f < 10000; ++f) eng->step();
        state.PauseTiming();
        eng.reset();
        state.ResumeTiming();
    }
    // The total is divided by the timed seconds, so the counter reads as frames per second.
    state.counters["frames"] = benchmark::Counter(10000.0 * static_cast<double>(state.iterations()),
                                                  benchmark::Counter::kIsRate);
}
BENCHMARK(BM_EngineFrames)->Arg(100)->Unit(benchmark::kMillisecond);

} // namespace
