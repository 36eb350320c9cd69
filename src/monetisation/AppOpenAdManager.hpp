#pragma once
// AppOpenAdManager: the app-open ad manager. A plain object made on first use and kept for the run.
// For now it carries the one switch the start-up scenes need: whether the next loaded app-open ad is
// shown at once.
namespace game {

class AppOpenAdManager {
public:
    static AppOpenAdManager& Instance();

    bool isShowingAd = false;
    int tierIndex = 1;
    // The next successful load is shown at once: true only while the game is opening.
    bool showShowOpenAdOnOpen = true;

    static inline bool ConfigOpenApp = true;
    static inline bool ConfigResumeApp = true;

private:
    friend void resetMonetisationStatics();
    AppOpenAdManager() = default;
};

} // namespace game
