#pragma once
// AppOpenAdManager: the app-open ads of the second network, shown when the game opens and when the
// player comes back to it. It loads from three units in turn, keeps one loaded ad for at most four
// hours (on the UTC wall clock) and shows it under the game's rules. A plain object made on first
// use and kept for the run.
//
// The handlers are attached once per loaded ad, and "ad_app_open" is sent only when an ad is shown:
// a show held back on the first chance of a fresh install reports nothing and leaves the ad as it was.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/sdk/AdTypes.hpp"

namespace sdk {
class FullScreenAd;
}

namespace game {

class AppOpenAdManager {
public:
    static AppOpenAdManager& Instance();

    static constexpr const char* kAppOpenCheckKey = "AppOpenCheck_";
    static constexpr std::int64_t kAdLifetimeSeconds = 4 * 3600;

    std::shared_ptr<sdk::FullScreenAd> ad;
    std::int64_t loadTime = 0;  // UTC seconds when `ad` finished loading
    bool isShowingAd = false;
    int tierIndex = 1;
    // The next successful load is shown at once: true only while the game is opening.
    bool showShowOpenAdOnOpen = true;

    static inline bool ConfigOpenApp = true;
    static inline bool ConfigResumeApp = true;

    // Loads from the unit of `tierIndex`; failures go down the tiers at once and stop after the third.
    void LoadAd();
    void LoadAOA() { LoadAd(); }
    // An ad is loaded and younger than four hours.
    bool IsAdAvailable() const;
    void ShowAdIfAvailable();

    AppOpenAdManager() = default;
    AppOpenAdManager(AppOpenAdManager&&) noexcept = default;
    AppOpenAdManager& operator=(AppOpenAdManager&&) noexcept;
    AppOpenAdManager(const AppOpenAdManager&) = delete;
    AppOpenAdManager& operator=(const AppOpenAdManager&) = delete;
    ~AppOpenAdManager();

private:
    void onLoaded(std::shared_ptr<sdk::FullScreenAd> loaded, const std::optional<sdk::AdFailure>& failure);
    void attachHandlers();
    bool isCurrent(sdk::AdId id) const;
    void dropAd();
    void onOpened(sdk::AdId id);
    void onClosed(sdk::AdId id);
    void onShowFailed(sdk::AdId id, const sdk::AdFailure& failure);
    void onPaid(const sdk::AdValue& value) const;

    bool loading_ = false;  // a load is with the network: another request waits for its answer
};

} // namespace game
