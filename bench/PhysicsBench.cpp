// Fixed steps of the physics world in the mini-games' heaviest scenes: the jumper's tallest tower
// with its ball, a burst of rings broken at once, and the shooter's projectiles against fists and
// stand.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>

#include "platform/engine/Clock.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/KeyValueStore.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Settings.hpp"
#include "platform/engine/physics/Body.hpp"
#include "platform/engine/physics/CollisionShape.hpp"

namespace {

// Times the physics world in batches of 50 fixed steps, under three loads: an intact tower with a
// ball, the same tower with its top rings broken loose, and shots fired at a fixed target. The
// first and last keep one engine for all their iterations, so the scene carries on from batch to
// batch. The broken tower is rebuilt each time, because breaking can't be repeated on the same
// parts. All three share runSteps, which also reports the step rate.
constexpr int kTowerRings = 312;
constexpr int kPartsPerRing = 8;
constexpr float kRingSpacing = 0.6f;

std::unique_ptr<engine::Engine> makeEngine() {
    return std::make_unique<engine::Engine>(engine::KeyValueStore::openInMemory(), std::make_unique<engine::Settings>(), 1);
}

// Rings of kinematic parts around a pole, the ball on top; returns the rings.
std::vector<engine::Handle<engine::Object>> buildTower(engine::Engine& eng) {
    // Filled from the bottom up, so an index gives a ring's height and the last entries are the
    // topmost rings; BM_BurstOfBrokenRings relies on this order.
    std::vector<engine::Handle<engine::Object>> rings;
    for (int r = 0; r < kTowerRings; ++r) {
        auto ring = eng.createObject("Ring" + std::to_string(r));
        ring->setPosition({0, r * kRingSpacing, 0});
        ring->setEulerAngles({0, r * 7.f, 0});
        rings.push_back(ring);
        for (int p = 0; p < kPartsPerRing; ++p) {
            auto part = ring->addChild("Part");
            // Eight parts stand 45 degrees apart on a circle of radius 1.2. Part 2, for example,
            // is at 90 degrees and so sits at (1.2, 0, 0), turned to match.
            const float angle = p * 360.f / kPartsPerRing;
            part->setLocalEulerAngles({0, angle, 0});
            part->setLocalPosition({1.2f * std::sin(angle * engine::kDegToRad), 0, 1.2f * std::cos(angle * engine::kDegToRad)});
            engine::CollisionShape::box(*part, {0.9f, 0.2f, 1.2f});
            part->add<engine::Body>()->setKinematic(true);
        }
    }
    auto ball = eng.createObject("Ball");
    // One unit above the height of a ring after the last, 312 * 0.6 + 1 = 188.2, and 1.2 out from
    // the axis, so the ball is over the parts and not over the centre.
    ball->setPosition({0, kTowerRings * kRingSpacing + 1, 1.2f});
    engine::CollisionShape::sphere(*ball, 0.3f);
    ball->add<engine::Body>();
    return rings;
}

void runSteps(benchmark::State& state, engine::Engine& eng, int steps) {
    for (int i = 0; i < steps; ++i) eng.step(engine::Clock::kFixedStep);
    // This kind of counter is scaled by the number of iterations, so it takes the steps of one
    // iteration. Setting it again on each pass writes the same value.
    state.counters["steps"] = benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kIsIterationInvariantRate);
}

void BM_TallestTowerWithItsBall(benchmark::State& state) {
    auto eng = makeEngine();
    buildTower(*eng);
    for (auto _ : state) runSteps(state, *eng, 50);
}
BENCHMARK(BM_TallestTowerWithItsBall)->Unit(benchmark::kMillisecond);

// Ring parts turn dynamic, are kicked aside and spin off while the ball falls through.
void BM_BurstOfBrokenRings(benchmark::State& state) {
    const int broken = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto eng = makeEngine();
        auto rings = buildTower(*eng);
        eng->step(engine::Clock::kFixedStep);
        // Takes the top rings: with 10 broken, indexes 302 to 311.
        for (int r = kTowerRings - broken; r < kTowerRings; ++r)
            for (const auto& part : rings[static_cast<std::size_t>(r)]->children()) {
                auto body = part->get<engine::Body>();
                // Parts are built kinematic, so each is made dynamic before the impulse and torque
                // are applied to it.
                body->setKinematic(false);
                part->get<engine::CollisionShape>()->setEnabled(false);
                // Points from the ring's centre to the part. The offset is 1.2 long, so the
                // impulse has a size of 12.
                body->addImpulseAtPosition((part->position() - rings[static_cast<std::size_t>(r)]->position()) * 10.f,
                                           rings[static_cast<std::size_t>(r)]->position());
                body->addTorque({-140, 0, 0});
            }
        state.ResumeTiming();
        runSteps(state, *eng, 50);
    }
}
BENCHMARK(BM_BurstOfBrokenRings)->Arg(10)->Arg(40)->Unit(benchmark::kMillisecond);

// Three projectiles in flight at a time against four fists and the fighter's stand.
void BM_ShooterProjectiles(benchmark::State& state) {
    auto eng = makeEngine();
    auto stand = eng->createObject("Stand");
    engine::CollisionShape::capsule(*stand, 0.5f, 3.6f, 1, {0, 1.8f, 0});
    for (int f = 0; f < 4; ++f) {
        auto fist = stand->addChild("Fist" + std::to_string(f));
        // Fists 0 and 1 go on the left and 2 and 3 on the right; within each pair the heights are
        // 1.2 and 1.7.
        fist->setLocalPosition({f < 2 ? -0.6f : 0.6f, 1.2f + 0.5f * (f % 2), 0.5f});
        engine::CollisionShape::box(*fist, {0.3f, 0.3f, 0.1f});
    }
    int fired = 0;
    for (auto _ : state) {
        for (int i = 0; i < 3; ++i) {
            auto shot = eng->createObject("Projectile");
            // The start cycles through x = -4, 0 and 4, and the count runs on across iterations.
            const float side = (fired++ % 3 - 1) * 4.f;
            shot->setPosition({side, 1.5f, 8});
            engine::CollisionShape::box(*shot, {0.4f, 0.4f, 0.4f});
            auto body = shot->add<engine::Body>();
            // Aims at the stand's axis: from x = 4, z = 8 the direction is (-4, 0, -8), about 8.9
            // long, which gives a force near 1750. The middle shot's direction is only 8 long, so
            // it gets about 1573.
            body->addForce(engine::Vec3{-side, 0, -8} * (1750.f / 8.9f));
            body->addTorque({0, 50 * 1750.f, 50 * 1750.f});
            // The engine is shared by all iterations, so without a lifetime the shots would pile
            // up and each batch would cost more than the last.
            shot->destroyAfter(1.f);
        }
        runSteps(state, *eng, 50);
    }
}
BENCHMARK(BM_ShooterProjectiles)->Unit(benchmark::kMillisecond);

} // namespace
