#include "platform/sdk/SdkContext.hpp"

#include "platform/engine/Engine.hpp"


namespace sdk {

// The quirks read settings_, not the moved-from parameter; this relies on settings_ being declared
// before them.
SdkContext::SdkContext(engine::Engine& engine, SdkSettings settings)
    : engine_(engine),
      settings_(std::move(settings)),
      adQuirks_(settings_.script.adQuirks),
      purchaseQuirks_(settings_.script.purchaseQuirks) {}

SdkContext::~SdkContext() = default;

double SdkContext::now() const { return engine_.clock().preciseUnscaledTime(); }

void SdkContext::post(std::string name, std::function<void()> task, double unscaledDelay) {
    // A weak reference, because a queued task holding a shared one would keep the token alive
    // after the context is gone.
    std::weak_ptr<int> alive = alive_;
    engine_.post(std::move(name), [alive, task = std::move(task)] {
        if (alive.expired()) return;
        task();
    }, unscaledDelay);
}

void SdkContext::setCovered(bool covered) { notify("sdk: cover change", coverListener_, covered); }

} // namespace sdk
