/*
 * Sets a target frame rate, then averages the measured rate over short windows and writes it to
 * the object's label.
 */
#include "state/FPSTest.hpp"

#include <cstdio>

#include "platform/engine/Engine.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/ui/Text.hpp"

namespace game {

void FPSTest::onFirstFrame() {
    engine().setTargetFrameRate(kTargetFrameRate);
    timeleft = updateInterval;
}

void FPSTest::onFrame() {
    const auto& clock = engine().clock();
    const float dt = clock.deltaTime();
    // This also keeps the division below from dividing by zero.
    if (dt <= 0.f) return;
    timeleft -= dt;
    // Dividing the time scale by dt cancels slow motion: at scale 0.5 and 60 real frames a second,
    // dt is 1/120, and 0.5 * 120 is 60.
    accum += static_cast<float>(clock.timeScale()) / dt;
    ++frames;
    if (timeleft > 0.f) return;
    fpsRate = accum / static_cast<float>(frames);
    if (auto label = object().get<engine::Text>()) {
        char shown[32];
        std::snprintf(shown, sizeof shown, "FPS = %.2f", static_cast<double>(fpsRate));
        label->text = shown;
    }
    timeleft = updateInterval;
    accum = 0.f;
    frames = 0;
}

void FPSTest::declareOperations(engine::Operations<FPSTest>& ops) {
    ops.add("checkFPSforReplay", &FPSTest::checkFPSforReplay);
}

} // namespace game
