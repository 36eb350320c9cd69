#pragma once
// AppTrackingConsentConstants: whether the tracking prompt was shown, kept on the device. Nothing
// in the game asks yet; the flag is there for the prompt's return.
namespace game {

class AppTrackingConsentConstants {
public:
    static constexpr const char* AppTrackingConsentShown = "AppTrackingConsentShown";

    // Saved at once: a prompt seen once is never shown again, even after a crash.
    static void setAppTracking(bool shown);
    static bool hasShownAppTrackingConsent();
};

} // namespace game
