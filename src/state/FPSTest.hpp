#pragma once
// FPSTest: a frame-rate label for play-testing, averaged over updateInterval seconds. Frames of no
// game time (the game stands still at time scale 0) say nothing of the rate and are left out.
#include "platform/engine/Component.hpp"

namespace game {

class FPSTest : public engine::ComponentOf<FPSTest> {
public:
    static constexpr int kTargetFrameRate = 60;

    float updateInterval = 0.5f;
    float accum = 0.f;
    int frames = 0;
    float fpsRate = 0.f;
    float totalTime = 0.f;
    float timeleft = 0.f;

    void onFirstFrame() override;
    void onFrame() override;
    void checkFPSforReplay() {}

    static void declareOperations(engine::Operations<FPSTest>& ops);
};

} // namespace game
