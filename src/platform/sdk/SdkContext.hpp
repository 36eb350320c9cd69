#pragma once
// What every stand-in shares: the engine its callbacks arrive through, the settings it was made
// with, and a lifetime token so that no callback outlives the stand-ins.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "platform/engine/Guarded.hpp"
#include "platform/sdk/SdkSettings.hpp"

namespace engine {
class Engine;
}

namespace sdk {

class SdkContext {
public:
    SdkContext(engine::Engine& engine, SdkSettings settings);
    // Callbacks still queued in the engine find the token gone and do nothing.
    ~SdkContext();
    SdkContext(const SdkContext&) = delete;
    SdkContext& operator=(const SdkContext&) = delete;

    engine::Engine& engine() { return engine_; }
    const SdkSettings& settings() const { return settings_; }
    const SdkTimings& timing() const { return settings_.timing; }
    // Unscaled seconds since the engine started: the SDKs' own clock.
    double now() const;

    // Runs the task on a later frame once the unscaled delay has passed, unless the stand-ins are gone.
    void post(std::string name, std::function<void()> task, double unscaledDelay = 0);

    // A full-screen ad covers the game while it is on screen, as another app would.
    void setCoverListener(std::function<void(bool covered)> listener) { coverListener_ = std::move(listener); }
    void setCovered(bool covered);

    // The misbehaviours switched on now: the settings' script first, then tests and the driver.
    Quirks<AdQuirk>& adQuirks() { return adQuirks_; }
    const Quirks<AdQuirk>& adQuirks() const { return adQuirks_; }
    Quirks<PurchaseQuirk>& purchaseQuirks() { return purchaseQuirks_; }
    const Quirks<PurchaseQuirk>& purchaseQuirks() const { return purchaseQuirks_; }

    // A number no other full-screen ad of this run has: the id its callbacks name it by.
    std::uint64_t nextAdId() { return ++lastAdId_; }

private:
    engine::Engine& engine_;
    SdkSettings settings_;
    Quirks<AdQuirk> adQuirks_;
    Quirks<PurchaseQuirk> purchaseQuirks_;
    std::uint64_t lastAdId_ = 0;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
    std::function<void(bool)> coverListener_;
};

// Calls a game callback if there is one; what it throws is logged under `what` and goes no further.
template <class Fn, class... Args>
void notify(std::string_view what, const Fn& callback, Args&&... args) {
    if (!callback) return;
    engine::guarded(what, [&] { callback(std::forward<Args>(args)...); });
}

} // namespace sdk
