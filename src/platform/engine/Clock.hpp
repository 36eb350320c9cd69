#pragma once
// The one game clock: time scale, scaled and unscaled frame time, time since start and the fixed step.
#include <cstdint>
#include <set>

namespace engine {

class Clock {
public:
    static constexpr double kFixedStep = 0.02;

    double timeScale() const { return timeScale_; }
    // Negative scales (and NaN) make no sense for a game clock; they are clamped to 0.
    void setTimeScale(double scale) { timeScale_ = scale >= 0 ? scale : 0; }

    // Something outside the game (an ad covering the screen) may hold scaled time still for a
    // while. The game's own time scale is left as it is, so what the game sets meanwhile is what
    // runs once every hold has been let go. Holds nest; each is let go by the id it was given,
    // and letting go of one twice, or of 0, does nothing.
    using HoldId = std::uint64_t;
    HoldId holdStill();
    void letGo(HoldId hold) { holds_.erase(hold); }
    bool isHeldStill() const { return !holds_.empty(); }
    std::size_t holdCount() const { return holds_.size(); }
    // The scale time runs at this frame: 0 while held, the game's time scale otherwise.
    double effectiveTimeScale() const { return isHeldStill() ? 0 : timeScale_; }

    float deltaTime() const { return static_cast<float>(deltaTime_); }
    float unscaledDeltaTime() const { return static_cast<float>(unscaledDeltaTime_); }
    float time() const { return static_cast<float>(time_); }
    float unscaledTime() const { return static_cast<float>(unscaledTime_); }
    float fixedDeltaTime() const { return static_cast<float>(kFixedStep); }
    double preciseTime() const { return time_; }
    double preciseUnscaledTime() const { return unscaledTime_; }
    double preciseDeltaTime() const { return deltaTime_; }
    std::uint64_t frameCount() const { return frameCount_; }
    std::uint64_t fixedStepCount() const { return fixedSteps_; }

    // Starts a frame of the given real length; returns how many fixed steps fall into it.
    int beginFrame(double unscaledDt);
    // A hold taken inside a frame stops the rest of it: the fixed steps not run yet wait in the
    // clock for the hold's end.
    void putBackFixedSteps(int steps) { fixedAccumulator_ += steps * kFixedStep; }
    // Inside a fixed step, deltaTime reads the fixed step as game code expects.
    void enterFixedStep();
    void leaveFixedStep();

private:
    double timeScale_ = 1.0;
    std::set<HoldId> holds_;
    HoldId lastHold_ = 0;
    double deltaTime_ = 0;
    double frameDelta_ = 0;
    double unscaledDeltaTime_ = 0;
    double time_ = 0;
    double unscaledTime_ = 0;
    double fixedAccumulator_ = 0;
    bool inFixedStep_ = false;
    std::uint64_t frameCount_ = 0;
    std::uint64_t fixedSteps_ = 0;
};

} // namespace engine
