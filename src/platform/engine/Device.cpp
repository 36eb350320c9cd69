/*
 * Holds the scripted state of the phone and passes changes of pause and focus on to the engine.
 * The constructor lays settings over the defaults of the fields, and later calls replace single
 * values. Pause and focus store the new state first and then tell the components, so a handler
 * that asks the device reads the new value.
 */
#include "platform/engine/Device.hpp"

#include "platform/engine/Engine.hpp"
#include "platform/engine/Input.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Settings.hpp"

namespace engine {

Device::Device(Engine& engine) : EngineSystem(engine) {
    const Settings& s = engine.settings();
    // Bounds a phone could have, so the float and int fields below hold every accepted value.
    constexpr SettingsRange<double> kPixels{1, 100000};
    // Each field is passed as its own fallback, so a missing setting leaves the default from the
    // class in place.
    screenSize_ = {static_cast<float>(s.numberOr("device.screenWidth", screenSize_.x, kPixels)),
                   static_cast<float>(s.numberOr("device.screenHeight", screenSize_.y, kPixels))};
    dpi_ = static_cast<float>(s.numberOr("device.dpi", dpi_, {1, 10000}));
    memoryMb_ = static_cast<int>(s.integerOr("device.systemMemoryMb", memoryMb_, {1, 1 << 24}));
    platform_ = s.textOr("device.platform", platform_);
    productName_ = s.textOr("device.productName", productName_);
    deviceModel_ = s.textOr("device.model", deviceModel_);
    culture_ = Culture::named(s.textOr("device.culture", "en-US"));
    if (!s.flagOr("device.online", true)) reachability_ = Reachability::NotReachable;
    if (s.has("device.installedPackages"))
        for (const auto& id : s.texts("device.installedPackages")) installed_.insert(id);
}

Device& Device::current() { return Engine::current().system<Device>(); }

void Device::setPaused(bool paused) {
    // Setting the same state again returns here, so components hear of a change once.
    if (paused == paused_) return;
    paused_ = paused;
    Log::info(paused ? "application paused" : "application resumed");
    engine().applicationPause(paused);
}

void Device::setFocused(bool focused) {
    if (focused == focused_) return;
    focused_ = focused;
    // A finger on the glass when the focus went stays down for ever otherwise.
    if (!focused) engine().system<Input>().releaseAll();
    engine().applicationFocus(focused);
}

void Device::openUrl(const std::string& url) {
    // The full link is kept, query included; only the log is shortened. For "page?id=7" the log
    // shows "page?...".
    openedUrls_.push_back(url);
    const auto q = url.find('?');
    Log::info("open url: " + (q == std::string::npos ? url : url.substr(0, q) + "?..."));
}

bool Device::isPackageInstalled(std::string_view packageId) const {
    // The set compares transparently, so a string_view is looked up without building a string. An
    // empty id answers false even if one was inserted.
    return !packageId.empty() && installed_.find(packageId) != installed_.end();
}

void Device::setPackageInstalled(std::string packageId, bool installed) {
    if (installed) installed_.insert(std::move(packageId));
    else if (auto it = installed_.find(packageId); it != installed_.end()) installed_.erase(it);
}

} // namespace engine
