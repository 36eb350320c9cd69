/*
 * Takes the player from the first scene to the next one by way of consent and the ad network's
 * start. onFirstFrame starts a time limit, starts the network early if a remembered answer allows
 * it, and asks for consent; onConsentGathered then starts the network or gives up on ads. These
 * paths meet in leaveScene, where hasCalledSceneShift lets the first caller switch and holds the
 * rest back. _isInitialized is static and outlives the component, so a start in progress is not
 * repeated.
 */
#include "monetisation/AppTrackingConsent.hpp"

#include <exception>
#include <memory>

#include "monetisation/AdController.hpp"
#include "monetisation/AppOpenAdManager.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Guarded.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Settings.hpp"
#include "platform/sdk/Sdks.hpp"

namespace game {

namespace {

constexpr const char* kWhere = "AppTrackingConsent";

// An unknown word is logged and treated as "disabled"; the match is exact, so "EEA" counts as
// unknown.
sdk::DebugGeography geographyNamed(const std::string& word) {
    if (word == "eea") return sdk::DebugGeography::Eea;
    if (word == "not-eea") return sdk::DebugGeography::NotEea;
    if (word != "disabled")
        engine::Log::error("AppTrackingConsent: ads.consentDebugGeography must be disabled, eea or not-eea, not '" + word + "'");
    return sdk::DebugGeography::Disabled;
}

// The manager is made on first use; asking it for a load is all this scene does with it.
void requestAppOpenLoad() {
    // Guarded, because this runs at the top of leaveScene: an exception here would otherwise keep
    // the player from the next scene.
    engine::guarded("AppTrackingConsent.switchToPluginScene", [] { AppOpenAdManager::Instance().LoadAd(); });
}

} // namespace

void AppTrackingConsent::configure(const engine::Settings& settings) {
    // Each setting is read under its own guard, so one that throws keeps its present value and the
    // others are still read.
    engine::guarded(kWhere, [&] { shouldShowAOAOnCMP = settings.flagOr("ads.consent.shouldShowAOAOnCMP", shouldShowAOAOnCMP); });
    engine::guarded(kWhere, [&] {
        tagForUnderAgeOfConsent = settings.flagOr("ads.consent.tagForUnderAgeOfConsent", tagForUnderAgeOfConsent);
    });
    engine::guarded(kWhere, [&] {
        // The limit is passed with a range of 1 to 600 seconds, with the present value as
        // fallback.
        answerTimeoutSeconds = static_cast<float>(
            settings.numberOr("ads.consent.answerTimeoutSeconds", answerTimeoutSeconds, {1.0, 600.0}));
    });
    engine::guarded(kWhere, [&] { debugGeography = geographyNamed(settings.textOr("ads.consentDebugGeography", "disabled")); });
    engine::guarded(kWhere, [&] {
        // A configured list replaces the default one instead of adding to it; without the key,
        // "SIMULATOR" stays.
        if (settings.has("ads.testDeviceIds")) TEST_DEVICE_IDS = settings.texts("ads.testDeviceIds");
    });
}

bool AppTrackingConsent::CanRequestAds() const {
    return sdk::Sdks::exists() && sdk::Sdks::current().consent().canRequestAds();
}

void AppTrackingConsent::onFirstFrame() {
    // The limit is started before the services are touched, so it covers whatever follows,
    // including a callback that never comes.
    startRoutine(answerLimit(), "AppTrackingConsent.answerLimit");
    if (!sdk::Sdks::exists()) {
        engine::Log::error("AppTrackingConsent: no ad or consent service in this run; moving on");
        return leaveScene(false);
    }
    engine::guarded("AppTrackingConsent.Start", [&] {
        sdk::SecondAdNetwork& network = sdk::Sdks::current().adNetwork();
        // These go in before the network is initialised further down. If one throws, consent is
        // still asked for.
        network.setPauseAppWhileBackground(true);
        network.setEventsOnMainThread(true);
        network.setRequestConfiguration({TEST_DEVICE_IDS});
    });
    // An answer remembered from an earlier run lets the network start while we ask again.
    if (CanRequestAds()) InitializeAdNetwork();
    // Runs after an early start too. The network's callback and the consent answer then race: the
    // answer finds _isInitialized set and leaves at once, without waiting for the network to
    // finish.
    InitializeAdNetworkConsent();
}

void AppTrackingConsent::InitializeAdNetworkConsent() {
    engine::Log::info("AppTrackingConsent: gathering consent");
    std::weak_ptr<AppTrackingConsent> weak = selfAs<AppTrackingConsent>().shared();
    // The weak pointer keeps a pending answer from holding the component. lock alone is not
    // enough: something else may still own a component that is no longer alive.
    GatherConsent([weak](std::optional<std::string> error) {
        const auto self = weak.lock();
        if (self && self->isAlive()) self->onConsentGathered(error);
    });
}

void AppTrackingConsent::GatherConsent(std::function<void(std::optional<std::string>)> onComplete) {
    try {
        sdk::ConsentService& consent = sdk::Sdks::current().consent();
        sdk::ConsentRequest request;
        request.tagUnderAgeOfConsent = tagForUnderAgeOfConsent;
        request.debugGeography = debugGeography;
        request.testDeviceHashedIds = TEST_DEVICE_IDS;
        consent.requestInfoUpdate(request, [&consent, onComplete](const std::optional<sdk::ConsentError>& error) {
            // The form is skipped when the update failed or when ads are already allowed.
            // Otherwise the form step runs, and onComplete waits for its result.
            if (error || consent.canRequestAds()) return onComplete(error ? std::optional(error->message) : std::nullopt);
            consent.loadAndShowFormIfRequired([onComplete](const std::optional<sdk::ConsentError>& formError) {
                onComplete(formError ? std::optional(formError->message) : std::nullopt);
            });
        });
    } catch (const std::exception& e) {
        engine::Log::error(std::string("Error in AppTrackingConsent.GatherConsent: ") + e.what());
        // Reports the exception as an ordinary error, so the caller goes on and need not wait for
        // the time limit.
        onComplete(std::string(e.what()));
    }
}

void AppTrackingConsent::onConsentGathered(const std::optional<std::string>& error) {
    // An error is logged but does not decide anything; CanRequestAds does. If the update fails
    // offline while a remembered answer allows ads, the success path is still taken.
    if (error) engine::Log::error("Failed to gather consent with error: " + *error);
    else engine::Log::info("AppTrackingConsent: consent status " +
                           std::string(sdk::statusName(sdk::Sdks::current().consent().status())));
    if (CanRequestAds()) {
        // Raised before the network call, because that call may leave the scene at once.
        OnConsentSucess.raise();
        InitializeAdNetwork();
    } else {
        engine::Log::info("AppTrackingConsent: the answer does not allow ads; moving on without the ad network");
        OnConsentFail.raise();
        switchToPluginScene();
    }
}

void AppTrackingConsent::InitializeAdNetwork() {
    // Tests whether a value is present, not whether it is true: a start still running (false) also
    // goes straight to the scene switch. Only an empty value begins a start.
    if (_isInitialized) return switchToPluginScene();
    _isInitialized = false;
    engine::Log::info("AppTrackingConsent: initialising the ad network");
    std::weak_ptr<AppTrackingConsent> weak = selfAs<AppTrackingConsent>().shared();
    try {
        sdk::Sdks::current().adNetwork().initialise([weak](std::optional<sdk::NetworkStartStatus> status) {
            if (!status) {
                engine::Log::error("AppTrackingConsent: the ad network failed to initialise");
                // Back to empty, so a later call can try again. The scene is left all the same: a
                // failed network does not hold the player.
                _isInitialized.reset();
            } else {
                for (const auto& [name, adapter] : status->adapters)
                    engine::Log::info("Adapter " + name + " is " + (adapter.state == sdk::AdapterState::Ready ? "Ready" : "NotReady"));
                engine::Log::info("AppTrackingConsent: ad network initialisation complete");
                _isInitialized = true;
            }
            // After the scene has gone, only the extra app-open load of the switch is left to do.
            const auto self = weak.lock();
            if (self && self->isAlive()) self->switchToPluginScene();
            else requestAppOpenLoad();
        });
    } catch (const std::exception& e) {
        engine::Log::error(std::string("Error in AppTrackingConsent.InitializeAdNetwork: ") + e.what());
        // The start threw, so the flag must not stay at "running", or later calls would take it
        // for a start under way.
        _isInitialized.reset();
        switchToPluginScene();
    }
}

void AppTrackingConsent::switchToPluginScene() { leaveScene(true); }

void AppTrackingConsent::leaveScene(bool handOver) {
    // Placed before the guard, so each call asks for a load, even after the scene switch was made.
    requestAppOpenLoad();
    // The first caller also fixes handOver: after a time-out left with false, a late network
    // answer passes nothing on.
    if (hasCalledSceneShift) return;
    hasCalledSceneShift = true;
    if (handOver) {
        if (shouldShowAOAOnCMP) {
            AppOpenAdManager& appOpen = AppOpenAdManager::Instance();
            // Set before the load, since it decides whether the next successful load is shown at
            // once.
            appOpen.showShowOpenAdOnOpen = true;
            engine::guarded("AppTrackingConsent.switchToPluginScene", [&] { appOpen.LoadAOA(); });
        }
        if (sdk::Sdks::exists())
            engine::guarded("AppTrackingConsent.switchToPluginScene",
                            [] { AdController::PassOnConsent(sdk::Sdks::current().mediation()); });
    }
    // Relies on the build order: the scene that follows this one must come right after it in the
    // list.
    engine().loadScene(engine().activeSceneIndex() + 1);
}

engine::Routine AppTrackingConsent::answerLimit() {
    // Counts only the time nobody waits for the player: the form on screen is the player's time.
    double waited = 0;
    // With the default of 10 s, 4 s of waiting, a form open for 30 s and 6 s more reach the limit;
    // the 30 s are not counted. Unscaled time keeps it running when the time scale is 0.
    while (!hasCalledSceneShift && waited < answerTimeoutSeconds) {
        co_await engine::nextFrame();
        const bool formUp = sdk::Sdks::exists() && sdk::Sdks::current().consent().isFormShowing();
        if (!formUp) waited += engine().clock().unscaledDeltaTime();
    }
    // The loop also ends when another path has left the scene, and then there is nothing to warn
    // about.
    if (hasCalledSceneShift) co_return;
    engine::Log::warning("AppTrackingConsent: no answer from the consent service or the ad network in " +
                         std::to_string(static_cast<int>(answerTimeoutSeconds)) + " s; moving on with nothing handed on");
    leaveScene(false);
}

void AppTrackingConsent::declareOperations(engine::Operations<AppTrackingConsent>& ops) {
    ops.add("InitializeAdNetwork", &AppTrackingConsent::InitializeAdNetwork);
    ops.add("InitializeAdNetworkConsent", &AppTrackingConsent::InitializeAdNetworkConsent);
    ops.add("switchToPluginScene", &AppTrackingConsent::switchToPluginScene);
}

} // namespace game
