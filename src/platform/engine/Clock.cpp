#include "platform/engine/Clock.hpp"

#include <cmath>

namespace engine {

int Clock::beginFrame(double unscaledDt) {
    if (!(unscaledDt >= 0)) unscaledDt = 0;  // NaN too
    ++frameCount_;
    unscaledDeltaTime_ = unscaledDt;
    unscaledTime_ += unscaledDt;
    frameDelta_ = unscaledDt * effectiveTimeScale();
    deltaTime_ = frameDelta_;
    time_ += frameDelta_;
    fixedAccumulator_ += frameDelta_;
    // Catching up after a long stall would freeze the game; drop what is beyond a third of a second.
    constexpr int kMaxSteps = 17;
    // So far behind (an enormous time scale or frame) that counting the steps off one by one
    // would hang: drop them all at once and keep only the part of a step.
    constexpr double kCountable = kFixedStep * 1e6;
    if (!(fixedAccumulator_ < kCountable)) {
        fixedAccumulator_ = std::isfinite(fixedAccumulator_) ? std::fmod(fixedAccumulator_, kFixedStep) : 0;
        return kMaxSteps;
    }
    if (isHeldStill()) return 0;
    // A small tolerance keeps 50 frames of 0.02 s from losing a step to rounding.
    int steps = 0;
    while (fixedAccumulator_ + 1e-9 >= kFixedStep) {
        fixedAccumulator_ -= kFixedStep;
        ++steps;
    }
    if (steps > kMaxSteps) steps = kMaxSteps;
    return steps;
}

Clock::HoldId Clock::holdStill() {
    // What is left of this frame stands still as well.
    frameDelta_ = 0;
    if (!inFixedStep_) deltaTime_ = 0;
    holds_.insert(++lastHold_);
    return lastHold_;
}

void Clock::enterFixedStep() {
    deltaTime_ = kFixedStep;
    inFixedStep_ = true;
    ++fixedSteps_;
}

void Clock::leaveFixedStep() {
    deltaTime_ = frameDelta_;
    inFixedStep_ = false;
}

} // namespace engine
