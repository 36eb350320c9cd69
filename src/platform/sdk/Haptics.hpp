#pragma once
// The haptics plug-in: one short pulse at a time. Headless, each pulse is recorded.
#include <vector>

namespace sdk {

class SdkContext;

class Haptics {
public:
    explicit Haptics(SdkContext& context) : context_(context) {}

    void initialise() { initialised_ = true; }
    bool isInitialised() const { return initialised_; }
    // The short "pop" pulse; answers at once.
    void pulse();

    int pulseCount() const { return static_cast<int>(pulses_.size()); }
    // Unscaled time of each pulse.
    const std::vector<double>& pulses() const { return pulses_; }

private:
    SdkContext& context_;
    bool initialised_ = false;
    std::vector<double> pulses_;
};

} // namespace sdk
