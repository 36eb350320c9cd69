#pragma once
// Device: the phone and the application as the game sees them: pause and focus, opened links,
// screen, memory, platform and product names, network reachability, installed apps, the culture
// and the wall clock. Headless it is scripted: tests and the driver set what the phone would say.
// Defaults come from the settings' "device" section where present.
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Culture.hpp"
#include "platform/engine/EngineSystem.hpp"
#include "platform/engine/Vec2.hpp"
#include "platform/engine/WallClock.hpp"

namespace engine {

enum class Reachability { NotReachable, ViaCarrier, ViaLocalArea };

class Device : public EngineSystem {
public:
    explicit Device(Engine& engine);

    static Device& current();

    // --- Application life ---
    // Going to the background flushes the store, then every live component hears of it.
    void setPaused(bool paused);
    bool paused() const { return paused_; }
    void setFocused(bool focused);
    bool focused() const { return focused_; }

    // --- Links ---
    // Headless nothing opens; the link is recorded (and logged without its query string).
    void openUrl(const std::string& url);
    const std::vector<std::string>& openedUrls() const { return openedUrls_; }

    // --- Screen and hardware ---
    Vec2 screenSize() const { return screenSize_; }
    void setScreenSize(Vec2 size) { screenSize_ = size; }
    float dpi() const { return dpi_; }
    void setDpi(float dpi) { dpi_ = dpi; }
    int systemMemoryMb() const { return memoryMb_; }
    void setSystemMemoryMb(int mb) { memoryMb_ = mb; }
    const std::string& platform() const { return platform_; }        // "Android"
    void setPlatform(std::string p) { platform_ = std::move(p); }
    const std::string& productName() const { return productName_; }
    const std::string& deviceModel() const { return deviceModel_; }

    // --- Network ---
    Reachability reachability() const { return reachability_; }
    void setReachability(Reachability r) { reachability_ = r; }
    bool online() const { return reachability_ != Reachability::NotReachable; }

    // --- Other apps on the phone ---
    // Answers only for the id asked, as the phone's package query does; nothing lists them.
    bool isPackageInstalled(std::string_view packageId) const;
    void setPackageInstalled(std::string packageId, bool installed);

    // --- Language and clock ---
    const Culture& culture() const { return culture_; }
    void setCulture(Culture c) { culture_ = std::move(c); }
    WallClock& wallClock() { return wallClock_; }
    const WallClock& wallClock() const { return wallClock_; }

private:
    bool paused_ = false;
    bool focused_ = true;
    std::vector<std::string> openedUrls_;
    Vec2 screenSize_{1920.f, 1080.f};
    float dpi_ = 320.f;
    int memoryMb_ = 4096;
    std::string platform_ = "Android";
    std::string productName_ = "Dojo";
    std::string deviceModel_ = "Headless";
    Reachability reachability_ = Reachability::ViaLocalArea;
    std::set<std::string, std::less<>> installed_;
    Culture culture_ = Culture::named("en-US");
    WallClock wallClock_;
};

} // namespace engine
