#pragma once
// AppTrackingConsent: the first scene. It prepares the second ad network, asks the consent service
// for the player's answer (showing the form when the region needs one), starts the network when the
// answer allows ads, and leaves for the next scene of the build list exactly once.
//
// The first scene never stays for ever: when the consent update or the network start has not
// answered within `answerTimeoutSeconds` of unscaled time, the scene is left with nothing handed
// on. That limit stands still while the consent form is on screen: a time-out never answers for
// the player. An answer that comes after the switch finds this component gone; the consent
// service keeps it for the next start.
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Component.hpp"
#include "platform/engine/Event.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/sdk/ConsentService.hpp"

namespace engine {
class Settings;
}

namespace game {

class AppTrackingConsent : public engine::ComponentOf<AppTrackingConsent> {
public:
    bool shouldShowAOAOnCMP = false;
    bool shouldShowAppTracking = true;  // kept for the scene's authors; nothing reads it
    bool isInitialized = false;         // ditto
    // The network's start over the run: none (not started), false (running), true (done).
    static inline std::optional<bool> _isInitialized{};
    sdk::DebugGeography debugGeography = sdk::DebugGeography::Disabled;
    bool tagForUnderAgeOfConsent = false;
    engine::Event<> OnConsentSucess{"AppTrackingConsent.OnConsentSucess"};
    engine::Event<> OnConsentFail{"AppTrackingConsent.OnConsentFail"};
    std::vector<std::string> TEST_DEVICE_IDS{"SIMULATOR"};
    bool hasCalledSceneShift = false;
    float answerTimeoutSeconds = 10.f;

    // What the settings configure under "ads.consent", "ads.testDeviceIds" and "ads.consentDebugGeography".
    void configure(const engine::Settings& settings);

    bool CanRequestAds() const;
    void InitializeAdNetwork();
    void InitializeAdNetworkConsent();
    void GatherConsent(std::function<void(std::optional<std::string>)> onComplete);
    void switchToPluginScene();

    void onFirstFrame() override;

    static void declareOperations(engine::Operations<AppTrackingConsent>& ops);

private:
    void onConsentGathered(const std::optional<std::string>& error);
    void leaveScene(bool handOver);
    engine::Routine answerLimit();
};

} // namespace game
