#include "platform/engine/Clock.hpp"

namespace engine {

int Clock::beginFrame(double unscaledDt) {
    if (unscaledDt < 0) unscaledDt = 0;
    ++frameCount_;
    unscaledDeltaTime_ = unscaledDt;
    unscaledTime_ += unscaledDt;
    frameDelta_ = unscaledDt * timeScale_;
    deltaTime_ = frameDelta_;
    time_ += frameDelta_;
    fixedAccumulator_ += frameDelta_;
    // A small tolerance keeps 50 frames of 0.02 s from losing a step to rounding.
    int steps = 0;
    while (fixedAccumulator_ + 1e-9 >= kFixedStep) {
        fixedAccumulator_ -= kFixedStep;
        ++steps;
    }
    // Catching up after a long stall would freeze the game; drop what is beyond a third of a second.
    constexpr int kMaxSteps = 17;
    if (steps > kMaxSteps) steps = kMaxSteps;
    return steps;
}

void Clock::enterFixedStep() {
    deltaTime_ = kFixedStep;
    ++fixedSteps_;
}

void Clock::leaveFixedStep() { deltaTime_ = frameDelta_; }

} // namespace engine
