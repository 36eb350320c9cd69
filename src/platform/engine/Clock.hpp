#pragma once
// The one game clock: time scale, scaled and unscaled frame time, time since start and the fixed step.
#include <cstdint>

namespace engine {

class Clock {
public:
    static constexpr double kFixedStep = 0.02;

    double timeScale() const { return timeScale_; }
    // Negative scales (and NaN) make no sense for a game clock; they are clamped to 0.
    void setTimeScale(double scale) { timeScale_ = scale >= 0 ? scale : 0; }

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
    // Inside a fixed step, deltaTime reads the fixed step as game code expects.
    void enterFixedStep();
    void leaveFixedStep();

private:
    double timeScale_ = 1.0;
    double deltaTime_ = 0;
    double frameDelta_ = 0;
    double unscaledDeltaTime_ = 0;
    double time_ = 0;
    double unscaledTime_ = 0;
    double fixedAccumulator_ = 0;
    std::uint64_t frameCount_ = 0;
    std::uint64_t fixedSteps_ = 0;
};

} // namespace engine
