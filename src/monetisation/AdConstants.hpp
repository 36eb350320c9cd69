#pragma once
// AdConstants: what the ad layer shares. The switches and intervals of the ad code, the flags the
// ad controllers and the app-open launcher hand each other during a run, the ad layer's stored
// keys with their accessors, and a few small helpers. Never instantiated.
#include <string>
#include <string_view>

namespace game {

class AdConstants {
public:
    AdConstants() = delete;

    enum class States { InternetCheck = 0 };
    static inline States currentState = States::InternetCheck;

    // ---------------------------------------------------------------- switches of the run
    static constexpr bool showRewardedAd = true;
    static constexpr bool showBannerAd = true;
    static constexpr bool showNativeBannerAd = true;
    static constexpr int adDelay = 10;        // seconds between interstitials
    static constexpr int AdDelayReward = 1;   // seconds after a rewarded ad closed

    // ---------------------------------------------------------------- run flags (never stored)
    // An interstitial is on screen in place of a rewarded ad.
    static inline bool isShowingMediationIntersititialReward = false;
    // The current rewarded ad has paid out.
    static inline bool sawRewarded = false;
    // A full-screen ad is or was just on screen: the next return to the foreground shows no app-open ad.
    static inline bool resumeFromAds = false;
    // The rate dialog was put up by the review event.
    static inline bool IsAdWasShowing = false;

    // ---------------------------------------------------------------- stored keys
    static constexpr const char* kAdsKey = "ADS_KEY";
    static constexpr const char* kRateKey = "RATE_KEY";
    static constexpr const char* kGameSessionKey = "GameSession";

    // "ADS_KEY" (default 1) is 1: banners, interstitials, static and app-open ads may show.
    static bool shouldDisplayAds();
    // The remove-ads purchase: "ADS_KEY" 0, saved, and the shown banner goes away.
    static void disableAds();
    // "RATE_KEY" (default 1) is 1: the rate prompt may run.
    static bool shouldDisplayRateMenu();
    // The player went to rate the game: "RATE_KEY" 0, saved, and the banner goes away.
    static void userHasRatedApp();
    // One more start of the ad controller in "GameSession"; left to the next flush.
    static void CountGameSession();

    // ---------------------------------------------------------------- helpers
    // True when the phone has an application with exactly that package id.
    static bool checkPackageAppIsPresent(const std::string& packageName);
    static void DebugGreen(std::string_view message);
    static std::string Colorize(std::string_view text, std::string_view colour, bool bold);
};

} // namespace game
