/*
 * Routes ad requests to the mediation network or to AdNetworkRoutes and turns their answers into
 * game events. Requests arrive through the static Try functions or on the published instance, and
 * callOnlyAdNetwork picks the road for the general kinds. A watched full-screen show stands in
 * watched_ by ad id until its first ending; later answers change nothing, except a reward that
 * grace_ still waits for. A rewarded request holds one ticket in rewardRequest_ until it is paid,
 * cancelled or finds no ad. onFrame ends shows and requests that get no answer.
 */
#include "monetisation/AdController.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <utility>

#include "monetisation/AdConstants.hpp"
#include "monetisation/AdNetworkRoutes.hpp"
#include "monetisation/AdsIds.hpp"
#include "monetisation/BannerBackgroundSize.hpp"
#include "monetisation/InappReviewManager.hpp"
#include "monetisation/TavoAnalysisManager.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Guarded.hpp"
#include "platform/engine/HandleRemap.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Settings.hpp"
#include "platform/sdk/Sdks.hpp"

namespace game {

namespace {

// nameOf indexes this by the enum's numeric value, so the order must follow AdType. The size is
// also the range showAdNumbered accepts, here 0 to 9.
constexpr std::array<const char*, 10> kAdTypeNames{
    "STATIC",           "INTERSTITIAL",           "REWARDED",
    "MEDIATION_INTERSTITIAL_REWARDED", "OPEN_AD",  "SECOND_INTERSTITIAL",
    "INTERSTITIAL_ADNETWORK", "REWARDED_INTERSTITIAL_ADNETWORK", "STATIC_ADNETWORK",
    "REWARD_ADNETWORK",
};
// Bound to the order of BannerAdTypes in the same way; showBannerNumbered and hideBannerNumbered
// take their range of 0 to 6 from it.
constexpr std::array<const char*, 7> kBannerTypeNames{
    "BANNER", "ADAPTIVE", "Mrec", "IDLE_NATIVE", "BANNER_ADNETWORK", "MREC_ADNETWORK", "ADAPTIVE_ADNETWORK",
};

template <std::size_t N>
std::string_view nameAt(const std::array<const char*, N>& names, int index) {
    // Names go into log lines, so a bad index gives a placeholder rather than a read outside the
    // array. With ten names, 10 is already out.
    if (index < 0 || static_cast<std::size_t>(index) >= N) return "UNKNOWN";
    return names[static_cast<std::size_t>(index)];
}

// Null in a run without ad networks, so callers test the result before they use it.
sdk::Sdks* sdks() { return sdk::Sdks::exists() ? &sdk::Sdks::current() : nullptr; }

void say(const std::string& line) { engine::Log::info(line); }

// Shared body of the Try functions. Without a controller the request is dropped with an info line
// and the caller gets no event for it; with one, the local handle holds it while the step runs.
void withController(const std::string& what, const std::function<void(AdController&)>& step) {
    const auto controller = AdController::instance;
    if (!controller) {
        engine::Log::info("AdController is absent; " + what + " skipped");
        return;
    }
    engine::guarded("AdController." + what, [&] { step(*controller); });
}

// The partners' child-audience keys are our mediation account's configuration.
void setChildAudienceKeys(sdk::AdMediation& mediation) {
    static constexpr const char* kPath = "ads.mediation.childAudienceKeys";
    const engine::Settings& settings = engine::Engine::current().settings();
    if (!settings.has(kPath)) {
        engine::Log::warning(std::string("AdController: the settings have no ") + kPath);
        return;
    }
    // The outer guard covers reading the list, the inner one a single entry, so that one bad entry
    // does not cost the partners after it.
    engine::guarded("AdController", [&] {
        for (const engine::Settings& entry : settings.objects(kPath))
            engine::guarded("AdController", [&] { mediation.setPrivacyValue(entry.text("key"), entry.text("value")); });
    });
}

} // namespace

// ---------------------------------------------------------------- names and the published controller

std::string_view AdController::nameOf(AdType type) { return nameAt(kAdTypeNames, static_cast<int>(type)); }
std::string_view AdController::nameOf(BannerAdTypes type) { return nameAt(kBannerTypeNames, static_cast<int>(type)); }

// Unlike the Try functions this only reports a missing controller and still returns the empty
// handle, so the caller has to test it.
engine::Handle<AdController> AdController::Instance() {
    if (!instance)
        engine::Log::error("AdController instance is null. Make sure the instance is initialized before accessing it.");
    return instance;
}

void AdController::TryShowAd(AdType type) {
    withController("ShowAd " + std::string(nameOf(type)), [type](AdController& c) { c.ShowAd(type); });
}
void AdController::TryLoadAd(AdType type) {
    withController("LoadAd " + std::string(nameOf(type)), [type](AdController& c) { c.LoadAd(type); });
}
void AdController::TryShowBannerAd(BannerAdTypes type) {
    withController("ShowBannerAd " + std::string(nameOf(type)), [type](AdController& c) { c.ShowBannerAd(type); });
}
void AdController::TryHideBannerAd(BannerAdTypes type) {
    withController("HideBannerAd " + std::string(nameOf(type)), [type](AdController& c) { c.HideBannerAd(type); });
}
void AdController::TryDestroyBannerAd(BannerAdTypes type) {
    withController("DestroyBannerAd " + std::string(nameOf(type)), [type](AdController& c) { c.DestroyBannerAd(type); });
}
void AdController::TryPromptRateMenu(bool ratePopUp) {
    withController("PromptRateMenu", [ratePopUp](AdController& c) { c.PromptRateMenu(ratePopUp); });
}

engine::Handle<AdNetworkRoutes> AdController::adNetwork() { return AdNetworkRoutes::published; }

// rewardRequest_ uses 0 for no request, so a ticket must not be 0; the counter is therefore raised
// before it is handed out. The outcome events carry the ticket, which lets a listener tell its own
// request from another's.
AdController::RewardTicket AdController::NewRewardTicket() { return ++lastTicket_; }

// Real time, not game time: ads hold the game still, and a scaled clock would stop with it and
// never reach a timeout. Times kept by this class must come from here to be comparable.
double AdController::now() { return engine::Engine::current().clock().preciseUnscaledTime(); }

// Seconds to wait, doubling with each failure: 0 attempts give 1, 1 gives 2, 3 give 8, and from 6
// on it stays at 64.
float AdController::retryDelay(int attempts) {
    return static_cast<float>(std::pow(2.0, std::clamp(attempts, 0, 6)));
}

template <class Fn>
auto AdController::weakly(Fn fn) {
    // The networks keep these callbacks for as long as they like. A weak pointer neither keeps the
    // controller alive nor dangles, and the isAlive test below also turns away a controller that
    // is destroyed but still referenced somewhere.
    std::weak_ptr<AdController> weak = selfAs<AdController>().shared();
    return [weak, fn](auto&&... args) {
        const auto self = weak.lock();
        if (self && self->isAlive()) fn(*self, std::forward<decltype(args)>(args)...);
    };
}

// ---------------------------------------------------------------- component

// A copy takes the configuration only: the ads of the network belong to the controller that made them.
AdController::AdController(const AdController& o)
    : ComponentOf<AdController>(o),
      callOnlyAdNetwork(o.callOnlyAdNetwork),
      isAdaptiveBanner(o.isAdaptiveBanner),
      shouldBannerIgnoreNotchArea(o.shouldBannerIgnoreNotchArea),
      showBannerOnIntialization(o.showBannerOnIntialization),
      canDestoryBanner(o.canDestoryBanner),
      bannerPosition(o.bannerPosition),
      callAdNetworkIntersititialOnFail(o.callAdNetworkIntersititialOnFail),
      shouldResetIntersititialTimeOnReward(o.shouldResetIntersititialTimeOnReward),
      CallMediationIntersititial(o.CallMediationIntersititial),
      CallMediationIntersititialAndAdNetworkIntersititial(o.CallMediationIntersititialAndAdNetworkIntersititial),
      CallAdNetworkReward(o.CallAdNetworkReward),
      dontDestroyOnLoad(o.dontDestroyOnLoad),
      showAnswerTimeoutSeconds(o.showAnswerTimeoutSeconds),
      lateRewardGraceSeconds(o.lateRewardGraceSeconds) {}

// onDestroyed usually got here first; the second dropAds then finds both references empty and does
// nothing.
AdController::~AdController() { dropAds(); }

void AdController::declareOperations(engine::Operations<AdController>& ops) {
    ops.add("LoadInterstitial", &AdController::LoadInterstitial);
    ops.add("LoadBanner", &AdController::LoadBanner);
    // Show and hide go in through the numbered versions, which check the range before the number
    // becomes an enum value. LoadInterstitial and LoadBanner carry the same names that callLater
    // uses for the retries.
    ops.add("ShowAd", &AdController::showAdNumbered);
    ops.add("ShowBannerAd", &AdController::showBannerNumbered);
    ops.add("HideBannerAd", &AdController::hideBannerNumbered);
}

void AdController::remapHandles(engine::HandleRemap& remap) {
    ComponentOf::remapHandles(remap);
    remap(iapInstance);
}

bool AdController::isPublished() { return instance == selfAs<AdController>(); }

void AdController::onWake() {
    // The first controller to wake stays. A later one takes its whole object with it, not just
    // this component, and leaves instance untouched, so the other lifecycle steps test isPublished
    // before they act.
    if (instance && !isPublished()) {
        say("AdController: another controller runs already; this copy goes");
        object().destroy();
        return;
    }
    instance = selfAs<AdController>();
}

void AdController::onFirstFrame() {
    if (!isPublished()) return;  // a second copy on its way out
    startUp();
}

void AdController::onFrame() {
    if (!isPublished()) return;
    checkWatchdog();
    checkGrace();
}

void AdController::onDestroyed() { dropAds(); }

void AdController::onApplicationPause(bool paused) {
    if (auto* s = sdks()) s->mediation().setApplicationPaused(paused);
    // Time spent paused under an ad counts: a show that hung while we were away ends on our return.
    if (!paused && isPublished()) checkWatchdog();
}

void AdController::dropAds() {
    // Without the stand-ins the ads are gone with them; only our references remain to let go.
    if (sdk::Sdks::exists()) {
        if (interstitialAd) interstitialAd->destroy();
        if (bannerAd) bannerAd->destroy();
    }
    interstitialAd.reset();
    bannerAd.reset();
}

// The order counts: privacy values and listeners are in place before StartAdController initialises
// the network, so it starts with the right settings and no early answer is missed. Without ad
// networks the session is still counted and the review component still set up, so the rate prompt
// works.
void AdController::startUp() {
    if (dontDestroyOnLoad) engine().keepAcrossScenes(objectHandle());
    AdConstants::CountGameSession();
    sdk::Sdks* s = sdks();
    if (!s) engine::Log::error("AdController: no ad networks in this run; ads stay off");
    if (s) {
        s->adQuality().start(AdsIds::SDKKey());
        setPrivacyValues(s->mediation());
    }
    isBannerAdShowing = false;
    // Starts the interstitial delay at launch. With a start at second 3 and a delay of 10, an
    // ordinary interstitial is refused up to and including second 13.
    ResetInterstitialTime();
    isInterstitialAdisbeingLoaded = false;
    if (s) subscribeToMediation(s->mediation());
    say("Start adcontroller");
    iapInstance = object().get<InappReviewManager>();
    if (!iapInstance) iapInstance = object().add<InappReviewManager>();
    if (s) StartAdController();
}

// Without an answer the mediation network hears nothing and keeps to its own default, which is no consent.
void AdController::PassOnConsent(sdk::AdMediation& mediation) {
    if (!sdk::Sdks::exists()) return;
    // Consent and do_not_sell are opposites and must be set as a pair: consent given means false,
    // refused means true. The status is read afresh on each call, so calling this again passes on
    // a newer answer.
    switch (sdk::Sdks::current().consent().status()) {
    case sdk::ConsentStatus::Given:
        mediation.setConsentGiven(true);
        mediation.setPrivacyValue("do_not_sell", "false");
        return;
    case sdk::ConsentStatus::Refused:
        mediation.setConsentGiven(false);
        mediation.setPrivacyValue("do_not_sell", "true");
        return;
    default: say("AdController: the player has not answered the consent form; no consent passed on"); return;
    }
}

void AdController::setPrivacyValues(sdk::AdMediation& mediation) {
    mediation.setPrivacyValue("is_child_directed", "false");
    // This makes the network hold the game while an ad is up, so an ad that hangs would freeze
    // play until the watchdog removes it.
    mediation.setPauseGameDuringAds(true);
    PassOnConsent(mediation);
    mediation.setPrivacyValue("is_deviceid_optout", "false");
    mediation.setPrivacyValue("is_child_directed", "false");
    setChildAudienceKeys(mediation);
}

// Mediation rewarded ads have no object of their own here, so one set of events serves them all
// and each answer names its ad by id. Availability and load failures are only passed on to
// listeners; close, reward and show failure change the controller's state.
void AdController::subscribeToMediation(sdk::AdMediation& mediation) {
    sdk::MediationRewardedEvents events;
    events.closed = weakly([](AdController& c, sdk::AdId ad) { c.onRewardedClosed(ad); });
    events.availabilityChanged = weakly([](AdController&, bool available) {
        engine::Log::debug(std::string("-------- Rewarded ad availability: ") + (available ? "ready" : "not ready") + " --------");
        // Only the turn to ready is raised; losing an ad is just logged.
        if (available) rewardedAdLoadMethod.raise();
    });
    events.loadFailed = weakly([](AdController&, const sdk::AdFailure& f) {
        say("-------- Rewarded ad failed to load: " + f.message + " --------");
        rewardedAdLoadFailedMethod.raise();
    });
    events.showFailed = weakly([](AdController& c, sdk::AdId ad, const sdk::AdFailure& f) { c.onRewardedShowFailed(ad, f); });
    events.rewarded = weakly([](AdController& c, sdk::AdId ad, const sdk::AdReward&) { c.onRewardedReward(ad); });
    mediation.setRewardedEvents(std::move(events));
    mediation.setImpressionListener(weakly([](AdController&, const sdk::ImpressionData& data) {
        if (const auto front = TavoAnalysisManager::Instance) front->PaidAdAnalytics(data);
    }));
}

// Sdks::current is used without a test, so the caller must know the networks exist, as startUp
// does.
void AdController::StartAdController() {
    sdk::AdMediation& mediation = sdk::Sdks::current().mediation();
    mediation.setPrivacyValue("is_child_directed", "false");
    PassOnConsent(mediation);
    mediation.validateIntegration();
    // Set before initialise, so that an answer given straight away still finds its listener.
    mediation.setStartListener({weakly([](AdController& c) { c.SdkInitializationCompletedEvent(); }),
                                [](const std::string& error) { engine::Log::error("Initialization error: " + error); }});
    const std::string appKey = AdsIds::SDKKey();
    mediation.initialise(appKey, {sdk::AdFormat::Rewarded});
    mediation.initialise(appKey, {sdk::AdFormat::Banner, sdk::AdFormat::Interstitial, sdk::AdFormat::Rewarded});
}

void AdController::SdkInitializationCompletedEvent() {
    isSdkInitialized = true;
    say("-------- Mediation SDK initialised --------");
    // There is no banner yet on the first run, so ShowBanner turns into LoadBanner and the banner
    // comes up from onBannerLoaded.
    if (showBannerOnIntialization) ShowBanner();
    LoadInterstitial();
}

// ---------------------------------------------------------------- requests

void AdController::ShowAd(AdType type) {
    // Only static ads and interstitials look at this switch. Rewarded ads are the player's own
    // request and still run after ads were removed.
    const bool adsOn = AdConstants::shouldDisplayAds();
    const auto net = adNetwork();
    switch (type) {
    case AdType::STATIC:
    case AdType::STATIC_ADNETWORK:
        if (adsOn && net) net->loadAd(AdType::STATIC_ADNETWORK);
        return;
    case AdType::INTERSTITIAL:
        if (!adsOn) return;
        if (!callOnlyAdNetwork) return ShowInterstitial(true);
        if (net) net->showAd(AdType::INTERSTITIAL_ADNETWORK, true);
        return;
    case AdType::REWARDED:
    case AdType::REWARDED_INTERSTITIAL_ADNETWORK:
    // All three kinds take a ticket, so each request can be matched to the outcome event that ends
    // it.
    case AdType::REWARD_ADNETWORK: return ShowRewarded(NewRewardTicket(), type);
    case AdType::SECOND_INTERSTITIAL: return;
    case AdType::INTERSTITIAL_ADNETWORK:
        if (adsOn && net) net->showAd(AdType::INTERSTITIAL_ADNETWORK, true);
        return;
    case AdType::MEDIATION_INTERSTITIAL_REWARDED:
    case AdType::OPEN_AD: return;
    }
    // Each case above returns, so only a value outside the enum gets here.
    engine::Log::error("AdController.ShowAd: no ad kind " + std::to_string(static_cast<int>(type)));
}

void AdController::ShowRewarded(RewardTicket ticket, AdType type) {
    // A rewarded ad that has paid may still be on screen (the second network pays before its close).
    const bool rewardedOnScreen = std::any_of(watched_.begin(), watched_.end(),
                                              [](const WatchedShow& w) { return w.kind == ShowKind::Rewarded; });
    if (rewardRequest_ != 0 || rewardedOnScreen) {
        say("-------- A rewarded ad is still on its way; this request finds none --------");
        // Raised directly with the new ticket. NoAdAvailable would take the waiting request's
        // ticket instead: with 4 waiting and 5 arriving, listeners hear that 5 found nothing and 4
        // stays open.
        noRewardedVideoMethod.raise(ticket);
        return;
    }
    // Recorded before any road is tried, since a road may end the request before it returns. The
    // start time serves the watchdog when no single ad can be watched.
    rewardRequest_ = ticket;
    rewardRequestSince_ = now();
    if (type == AdType::REWARDED && !callOnlyAdNetwork) return ShowRewardedAd();
    // In network-only mode a plain REWARDED becomes the second network's rewarded kind; the two
    // network kinds pass through unchanged.
    rewardedToNetwork(type == AdType::REWARDED ? AdType::REWARD_ADNETWORK : type);
}

void AdController::rewardedToNetwork(AdType type) {
    if (const auto net = adNetwork()) return net->showAd(type, false);
    // A rewarded request must end in one of the three outcomes, or the screen that asked waits
    // for ever; with no second network there is no ad on this road.
    say("AdController: no second ad network for " + std::string(nameOf(type)));
    NoAdAvailable();
}

void AdController::LoadAd(AdType type) {
    const bool adsOn = AdConstants::shouldDisplayAds();
    const auto net = adNetwork();
    switch (type) {
    case AdType::STATIC:
        if (adsOn && net) net->loadAd(AdType::STATIC_ADNETWORK);
        return;
    case AdType::INTERSTITIAL:
        if (!adsOn) return;
        if (!callOnlyAdNetwork) return LoadInterstitial();
        if (net) net->loadAd(AdType::INTERSTITIAL_ADNETWORK);
        return;
    case AdType::REWARDED:
        say("Mediation RW loading is AUTO");
        // The mediation fetches its rewarded ads by itself, so a load is asked for only when the
        // second network serves them. The remove-ads switch plays no part.
        if (callOnlyAdNetwork && net) net->loadAd(AdType::REWARD_ADNETWORK);
        return;
    case AdType::INTERSTITIAL_ADNETWORK:
        if (adsOn && net) net->loadAd(AdType::INTERSTITIAL_ADNETWORK);
        return;
    default: return;
    }
}

void AdController::ShowBannerAd(BannerAdTypes type) {
    if (!AdConstants::shouldDisplayAds()) return;
    const auto net = adNetwork();
    switch (type) {
    case BannerAdTypes::BANNER:
    case BannerAdTypes::ADAPTIVE:
        // BANNER and ADAPTIVE are one request here; the size of the mediation banner comes from
        // isAdaptiveBanner when it is loaded.
        if (!callOnlyAdNetwork) return ShowBanner();
        if (net) net->ShowBannerAd(BannerAdTypes::BANNER_ADNETWORK);
        return;
    case BannerAdTypes::Mrec: say("-------- Mediation Mrec is not implemented --------"); return;
    case BannerAdTypes::IDLE_NATIVE: return;
    case BannerAdTypes::BANNER_ADNETWORK:
    case BannerAdTypes::ADAPTIVE_ADNETWORK:
        if (net) net->ShowBannerAd(BannerAdTypes::BANNER_ADNETWORK);
        return;
    case BannerAdTypes::MREC_ADNETWORK:
        if (net) net->ShowBannerAd(BannerAdTypes::MREC_ADNETWORK);
        return;
    }
    engine::Log::error("AdController.ShowBannerAd: no banner kind " + std::to_string(static_cast<int>(type)));
}

// Hide and destroy differ only in the network member function handed in. There is no test of the
// remove-ads switch, because disableAds stores it first and then needs the banner to go. For the
// mediation banner both mean hiding, so bannerAd stays loaded.
void AdController::bannerAway(BannerAdTypes type, void (AdNetworkRoutes::*networkStep)(BannerAdTypes)) {
    const auto net = adNetwork();
    auto toNetwork = [&](BannerAdTypes kind) {
        if (net) ((*net).*networkStep)(kind);
    };
    switch (type) {
    case BannerAdTypes::BANNER:
    case BannerAdTypes::ADAPTIVE:
        if (!callOnlyAdNetwork) return HideBanner();  // the mediation banner is only ever hidden
        return toNetwork(BannerAdTypes::BANNER_ADNETWORK);
    case BannerAdTypes::Mrec:
    case BannerAdTypes::IDLE_NATIVE: return;
    case BannerAdTypes::BANNER_ADNETWORK:
    case BannerAdTypes::ADAPTIVE_ADNETWORK: return toNetwork(BannerAdTypes::BANNER_ADNETWORK);
    case BannerAdTypes::MREC_ADNETWORK: return toNetwork(BannerAdTypes::MREC_ADNETWORK);
    }
    engine::Log::error("AdController: no banner kind " + std::to_string(static_cast<int>(type)));
}

void AdController::HideBannerAd(BannerAdTypes type) { bannerAway(type, &AdNetworkRoutes::HideBannerAd); }
void AdController::DestroyBannerAd(BannerAdTypes type) { bannerAway(type, &AdNetworkRoutes::DestroyBannerAd); }

void AdController::showAdNumbered(int type) {
    // Tested as a number, so a wrong one such as 10 is logged and never becomes an AdType.
    if (type < 0 || static_cast<std::size_t>(type) >= kAdTypeNames.size())
        return engine::Log::error("AdController.ShowAd: no ad kind " + std::to_string(type));
    ShowAd(static_cast<AdType>(type));
}

void AdController::showBannerNumbered(int type) {
    if (type < 0 || static_cast<std::size_t>(type) >= kBannerTypeNames.size())
        return engine::Log::error("AdController.ShowBannerAd: no banner kind " + std::to_string(type));
    ShowBannerAd(static_cast<BannerAdTypes>(type));
}

void AdController::hideBannerNumbered(int type) {
    if (type < 0 || static_cast<std::size_t>(type) >= kBannerTypeNames.size())
        return engine::Log::error("AdController.HideBannerAd: no banner kind " + std::to_string(type));
    HideBannerAd(static_cast<BannerAdTypes>(type));
}

bool AdController::IsRewardedAdAvailable() const {
    const sdk::Sdks* s = sdks();
    // The delay counts from the last rewarded close: closed at second 20, ready again from 21.
    // ShowRewardedAd asks this too, so a request inside that second goes to the fallbacks even
    // with an ad loaded.
    return s && s->mediation().isRewardedReady() && AdConstants::showRewardedAd &&
           now() >= currentTime_Rewarded + AdConstants::AdDelayReward;
}

void AdController::PromptRateMenu(bool /*ratePopUp*/) {
    if (!AdConstants::shouldDisplayRateMenu()) return;
    DestroyBannerAd(BannerAdTypes::Mrec);
    if (iapInstance) iapInstance->showRateMenu();
    else engine::Log::warning("AdController.PromptRateMenu: no review component");
}

void AdController::OnRemoteConfigCompleteFetching(const sdk::RemoteValues& values) {
    onRemoteConfigSuccess.raise(values);
}

void AdController::ToggleBannerVisibility(bool show) {
    if (!isBannerAdShowing) return;
    if (show) ShowBanner();
    else HideBanner();
}

bool AdController::IsBannerAdAvailable() const {
    return AdConstants::shouldDisplayAds() && AdConstants::showBannerAd && !isBannerAdisbeingLoaded;
}

bool AdController::IsBannerAdReadyToLoad() const { return AdConstants::shouldDisplayAds() && AdConstants::showBannerAd; }

// Raised with false just before a mediation show and with true on close, show failure and timeout.
// A new way for a show to end has to raise true as well, or listeners stay in the muted state.
void AdController::UpdateGameSound(bool status) {
    say(std::string("-------- Game Sound => ") + (status ? "ON" : "OFF") + " --------");
    updateGameSoundMethod.raise(status);
}

void AdController::ResetInterstitialTime() { currentTime_Interstitial = now(); }
void AdController::ResetRewardedTime() { currentTime_Rewarded = now(); }

// ---------------------------------------------------------------- interstitial

void AdController::LoadInterstitial() {
    if (!AdConstants::shouldDisplayAds() || isInterstitialAdisbeingLoaded) return;
    sdk::Sdks* s = sdks();
    if (!s) return engine::Log::warning("AdController.LoadInterstitial: no mediation network in this run");
    if (interstitialAd && interstitialAd->state() == sdk::FullScreenAd::State::Showing) {
        say("-------- Interstitial on screen; it reloads when it closes --------");
        return;
    }
    // A load begins with a new ad object, also when the old one was loaded but not shown.
    if (interstitialAd) interstitialAd->destroy();
    interstitialAd = s->mediation().createInterstitial(AdsIds::InterstitialAdUnitId());
    // Taken by value into the callbacks below, so a late answer from a replaced ad is matched by
    // its own id and not by whichever ad interstitialAd holds by then.
    const sdk::AdId ad = interstitialAd->id();
    sdk::FullScreenAdEvents events;
    events.loaded = weakly([](AdController& c) { c.onInterstitialLoaded(); });
    events.loadFailed = weakly([](AdController& c, const sdk::AdFailure& f) { c.onInterstitialLoadFailed(f); });
    events.opened = [] { engine::Log::debug("-------- Interstitial displayed --------"); };
    events.showFailed = weakly([ad](AdController& c, const sdk::AdFailure& f) { c.onInterstitialShowFailed(ad, f); });
    events.closed = weakly([ad](AdController& c) { c.onInterstitialClosed(ad); });
    interstitialAd->setEvents(std::move(events));
    // Raised before load, so an answer that comes inside the call can lower it and have that
    // stick.
    isInterstitialAdisbeingLoaded = true;
    interstitialAd->load();
}

void AdController::ShowInterstitial(bool shouldUseAdDelay) {
    // The same show serves two purposes. As a substitute for a rewarded ad it ignores both the
    // remove-ads switch and the delay, because the player asked for it, and it must lead to an
    // outcome for the waiting request.
    const bool substitute = AdConstants::isShowingMediationIntersititialReward;
    if (!substitute && !AdConstants::shouldDisplayAds()) return;
    if (interstitialAd && interstitialAd->isReady()) {
        if (substitute) {
            analytics(AdType::MEDIATION_INTERSTITIAL_REWARDED);
        } else {
            // With the last interstitial at second 100 and a delay of 10, requests are refused
            // through 110.
            if (shouldUseAdDelay && now() <= currentTime_Interstitial + AdConstants::adDelay) {
                say("-------- Interstitial Ad retur due to ad delay --------");
                return;
            }
            analytics(AdType::INTERSTITIAL);
        }
        UpdateGameSound(false);
        AdConstants::resumeFromAds = true;
        // On watch before it is shown, so an answer that arrives during show is not taken for a
        // late one.
        watch(ShowKind::Interstitial, interstitialAd->id());
        interstitialAd->show();
        return;
    }
    if (substitute) {
        // A substitute goes on to its next option or ends the request; an ordinary interstitial
        // may try the second network, and failing that is simply skipped.
        substituteNotShown();
    } else if (const auto net = adNetwork(); net && callAdNetworkIntersititialOnFail) {
        net->showAd(AdType::INTERSTITIAL_ADNETWORK, true);
    }
    say("-------- Interstitial Ad is not ready yet --------");
    // Prepares for the next request; it returns at once when a load is already under way.
    LoadInterstitial();
}

void AdController::substituteNotShown() {
    // With the second network tried, the request stays open and its ticket waits for that
    // network's result or the watchdog. Otherwise the flag goes down before the event, so a
    // listener that asks again starts from a clean state.
    if (const auto net = adNetwork(); net && CallMediationIntersititialAndAdNetworkIntersititial) {
        net->showAd(AdType::INTERSTITIAL_ADNETWORK, false);  // still a substitute: the flag stays up
        return;
    }
    AdConstants::isShowingMediationIntersititialReward = false;
    NoAdAvailable();
}

void AdController::scheduleInterstitialLoad() { callLater("LoadInterstitial", retryDelay(interstitialRetryAttempt)); }

void AdController::onInterstitialLoaded() {
    isInterstitialAdisbeingLoaded = false;
    interstitialRetryAttempt = 0;
    engine::Log::debug("-------- Interstitial loaded --------");
}

void AdController::onInterstitialLoadFailed(const sdk::AdFailure& failure) {
    // Counted before the delay is worked out, so the first failure waits 2 seconds and the second
    // 4. A successful load sets the count back to 0, which makes the reload after a close wait 1
    // second.
    ++interstitialRetryAttempt;
    say("-------- Interstitial failed to load: " + failure.message + " --------");
    isInterstitialAdisbeingLoaded = false;
    callLater("LoadInterstitial", retryDelay(interstitialRetryAttempt));
}

void AdController::onInterstitialShowFailed(sdk::AdId ad, const sdk::AdFailure& failure) {
    if (!stopWatching(ad)) return lateAnswer("show failure", ad);
    // No ad covered the game, so the next return to the foreground is an ordinary one again.
    AdConstants::resumeFromAds = false;
    say("-------- Interstitial failed to display: " + failure.message + " --------");
    UpdateGameSound(true);
    scheduleInterstitialLoad();
    // The reload is already scheduled; what is left is to find the waiting request another ad or
    // an answer.
    if (AdConstants::isShowingMediationIntersititialReward) return substituteNotShown();
    if (const auto net = adNetwork(); net && callAdNetworkIntersititialOnFail)
        net->showAd(AdType::INTERSTITIAL_ADNETWORK, true);
}

void AdController::onInterstitialClosed(sdk::AdId ad) {
    if (!stopWatching(ad)) return lateAnswer("close", ad);
    AdConstants::resumeFromAds = true;
    say("-------- Interstitial dismissed --------");
    // The delay runs from the close, not from the moment the ad was opened.
    ResetInterstitialTime();
    UpdateGameSound(true);
    scheduleInterstitialLoad();
    if (!AdConstants::isShowingMediationIntersititialReward) return;
    // Lowered before the decision, so a new request made by a reward handler keeps its own flag.
    AdConstants::isShowingMediationIntersititialReward = false;
    // A substitute has no reward of its own, so being closed by the player counts as having earned
    // it.
    AdConstants::sawRewarded = true;
    DecideForReward();
}

// ---------------------------------------------------------------- rewarded

void AdController::ShowRewardedAd() {
    // Both flags may be left over from an earlier ad; an old sawRewarded would pay for this one
    // before it was watched.
    AdConstants::isShowingMediationIntersititialReward = false;
    AdConstants::sawRewarded = false;
    if (IsRewardedAdAvailable()) {
        analytics(AdType::REWARDED);
        UpdateGameSound(false);
        AdConstants::resumeFromAds = true;
        // The mediation gives out the ad's id as it shows it, and close, reward and failure are
        // matched by that id.
        watch(ShowKind::Rewarded, sdk::Sdks::current().mediation().showRewarded());
        return;
    }
    say("-------- Rewarded Ad is not ready yet --------");
    rewardedFallBacks();
}

void AdController::rewardedFallBacks() {
    // The order is fixed: an interstitial as substitute when either switch is on, else the second
    // network's rewarded ad, else no ad. CallAdNetworkReward is therefore not looked at while a
    // substitute is allowed. The ticket stays the same throughout.
    if (CallMediationIntersititial || CallMediationIntersititialAndAdNetworkIntersititial) {
        // Must be up before the call, since ShowInterstitial reads it to know that it is showing a
        // substitute.
        AdConstants::isShowingMediationIntersititialReward = true;
        ShowInterstitial(false);
    } else if (CallAdNetworkReward) {
        rewardedToNetwork(AdType::REWARD_ADNETWORK);
    } else {
        NoAdAvailable();
    }
}

bool AdController::isWatching(sdk::AdId ad) const {
    return std::any_of(watched_.begin(), watched_.end(), [ad](const WatchedShow& w) { return w.adId == ad; });
}

bool AdController::isWatchedRewarded(sdk::AdId ad) const {
    return std::any_of(watched_.begin(), watched_.end(),
                       [ad](const WatchedShow& w) { return w.adId == ad && w.kind == ShowKind::Rewarded; });
}

void AdController::onRewardedReward(sdk::AdId ad) {
    // While the ad is on screen the reward is only noted; the outcome is raised once it closes, so
    // listeners do not act under a running ad.
    if (isWatchedRewarded(ad)) {
        say("-------- Rewarded ad received reward --------");
        AdConstants::sawRewarded = true;
        return;
    }
    if (grace_ && grace_->adId == ad) {
        say("-------- Rewarded ad received its reward after its close --------");
        // Cleared before the decision, so checkGrace cannot decide a second time and a listener's
        // new request does not meet the old grace period.
        grace_.reset();
        AdConstants::sawRewarded = true;
        DecideForReward();
        return;
    }
    lateAnswer("reward", ad);
}

void AdController::onRewardedClosed(sdk::AdId ad) {
    // False means the watchdog has already ended this ad. Its request has been or is being
    // settled, so a second pass would repeat the ending.
    if (!stopWatching(ad)) return lateAnswer("close", ad);
    AdConstants::resumeFromAds = true;
    say("-------- Rewarded ad closed --------");
    ResetRewardedTime();
    UpdateGameSound(true);
    // Last, because it may raise an outcome: by then the ad is off watch, the sound is back and
    // the rewarded delay is running, so a listener can ask for another ad.
    rewardedAdEnded(ad);
}

void AdController::rewardedAdEnded(sdk::AdId ad) {
    // Some rewards arrive after the close. With a grace of 2 seconds, a close at 50 without a
    // reward waits until 52; a grace of 0 decides at once. rewardRequest_ stays set meanwhile, so
    // new rewarded requests are turned away.
    if (!AdConstants::sawRewarded && lateRewardGraceSeconds > 0) {
        say("-------- Rewarded ad ended before its reward; a late reward may still come --------");
        grace_ = Grace{ad, now() + lateRewardGraceSeconds};
        return;
    }
    DecideForReward();
}

void AdController::onRewardedShowFailed(sdk::AdId ad, const sdk::AdFailure& failure) {
    if (!stopWatching(ad)) return lateAnswer("show failure", ad);
    AdConstants::resumeFromAds = false;
    say("-------- Rewarded ad failed to display -------- " + failure.message);
    UpdateGameSound(true);
    // The request is still open, so the fallbacks carry on with the same ticket.
    rewardedFallBacks();
}

// ---------------------------------------------------------------- the second network's rewarded ad

void AdController::watchNetworkRewarded(sdk::AdId ad) { watch(ShowKind::Rewarded, ad); }

// Unlike the mediation's reward this one pays at once, before the close. The ad stays in watched_
// until it closes, and that entry keeps ShowRewarded from starting another over it although the
// ticket is already spent.
void AdController::networkRewardEarned(sdk::AdId ad) {
    if (isWatchedRewarded(ad)) {
        say("-------- Ad network rewarded ad earned its reward --------");
        AdConstants::sawRewarded = true;
        return DecideForReward();
    }
    if (grace_ && grace_->adId == ad) {
        say("-------- Ad network rewarded ad earned its reward after its close --------");
        grace_.reset();
        AdConstants::sawRewarded = true;
        return DecideForReward();
    }
    lateAnswer("reward", ad);
}

// Returns whether the show was still being watched, so the caller can ignore a close that came
// after the watchdog's verdict. When paid is true the outcome has already been raised and only the
// watch ends here.
bool AdController::networkRewardedClosed(sdk::AdId ad, bool paid) {
    if (!stopWatching(ad)) {
        lateAnswer("close", ad);
        return false;
    }
    say("-------- Ad network rewarded ad closed --------");
    if (paid) return true;
    // The request still waits: without a reward it ends as a mediation ad closed early would.
    AdConstants::sawRewarded = false;
    rewardedAdEnded(ad);
    return true;
}

bool AdController::networkRewardedShowFailed(sdk::AdId ad) {
    // Only the watch ends; no fallback runs and the ticket stays open. The result tells the caller
    // whether the failure still concerns a running show.
    if (stopWatching(ad)) return true;
    lateAnswer("show failure", ad);
    return false;
}

void AdController::DecideForReward() {
    if (AdConstants::sawRewarded) {
        say("DecideForReward GaveReward");
        GaveReward();
    } else {
        say("DecideForReward CancelReward");
        CancelReward();
    }
}

AdController::RewardTicket AdController::answerRewardRequest(const char* outcome) {
    // The ticket is taken and cleared in one step before the event is raised, so a listener can
    // ask for a new ad from inside it. A second answer finds 0; its event is still raised, with
    // ticket 0, which matches no request.
    const RewardTicket ticket = std::exchange(rewardRequest_, 0);
    if (ticket == 0) say(std::string("-------- ") + outcome + ": no rewarded request waits for it --------");
    return ticket;
}

void AdController::GaveReward() {
    const RewardTicket ticket = answerRewardRequest("Gave Reward");
    // With the switch on, a paid reward also holds back the next ordinary interstitial for the
    // full delay.
    if (shouldResetIntersititialTimeOnReward) ResetInterstitialTime();
    say("-------- Gave Reward --------");
    gaveRewardMethod.raise(ticket);
}

void AdController::CancelReward() {
    const RewardTicket ticket = answerRewardRequest("Reward Skipped");
    say("-------- Reward Skipped --------");
    cancelRewardedAdMethod.raise(ticket);
}

void AdController::NoAdAvailable() {
    const RewardTicket ticket = answerRewardRequest("No Rewarded Ad Available");
    say("-------- No Rewarded Ad Available --------");
    noRewardedVideoMethod.raise(ticket);
}

// ---------------------------------------------------------------- watching the shows

void AdController::watch(ShowKind kind, sdk::AdId ad) {
    watched_.push_back(WatchedShow{kind, ad, now()});
}

// True once for each watched show, which makes the first ending win: close, show failure and
// timeout all come through here, and whoever comes later gets false.
bool AdController::stopWatching(sdk::AdId ad) {
    const auto it = std::find_if(watched_.begin(), watched_.end(), [ad](const WatchedShow& w) { return w.adId == ad; });
    if (it == watched_.end()) return false;
    watched_.erase(it);
    return true;
}

void AdController::lateAnswer(const char* what, sdk::AdId ad) const {
    say(std::string("-------- A ") + what + " for ad " + std::to_string(ad) + ", which has ended; nothing changes --------");
}

void AdController::checkWatchdog() {
    // One time for the whole pass. A listener may make a new request while a show is being ended
    // below; it starts at or after this moment, so it cannot time out in the same pass.
    const double t = now();
    const std::vector<WatchedShow> shows = watched_;  // ending one changes the list
    for (const WatchedShow& show : shows)
        if (t - show.since >= showAnswerTimeoutSeconds) endUnanswered(show);
    // A request handed to the second network is not watched by ad; it ends the same way.
    if (rewardRequest_ != 0 && watched_.empty() && !grace_ &&
        t - rewardRequestSince_ >= showAnswerTimeoutSeconds + lateRewardGraceSeconds) {
        // With a timeout of 30 and a grace of 5, a request made at second 100 is cancelled from
        // 135. A watched show or a running grace period holds this off, since each has its own
        // ending.
        engine::Log::warning("AdController: the rewarded request has had no answer; it ends without reward");
        CancelReward();
    }
}

void AdController::endUnanswered(const WatchedShow& show) {
    // Off watch first, so that a close the ad reports while being taken down counts as late and is
    // not handled twice.
    stopWatching(show.adId);
    engine::Log::warning(std::string("AdController: the ") + (show.kind == ShowKind::Rewarded ? "rewarded" : "interstitial") +
                         " ad has not answered in " + std::to_string(static_cast<int>(showAnswerTimeoutSeconds)) +
                         " s; it ends as closed");
    // The ids are compared because interstitialAd may hold a newer ad by now, which must be left
    // alone.
    if (show.kind == ShowKind::Interstitial && interstitialAd && interstitialAd->id() == show.adId) {
        interstitialAd->destroy();  // it leaves the screen; a new one loads below
        interstitialAd.reset();
        isInterstitialAdisbeingLoaded = false;
    }
    if (show.kind == ShowKind::Rewarded) takeDownHungRewarded(show.adId);
    AdConstants::resumeFromAds = true;
    UpdateGameSound(true);
    if (show.kind == ShowKind::Rewarded) {
        ResetRewardedTime();
        // Treated like a close: a reward already noted is paid, otherwise the grace period begins.
        return rewardedAdEnded(show.adId);
    }
    ResetInterstitialTime();
    scheduleInterstitialLoad();
    if (!AdConstants::isShowingMediationIntersititialReward) return;
    AdConstants::isShowingMediationIntersititialReward = false;
    CancelReward();  // a substitute that hung was not watched to its end
}

// A hung ad holds the game still for as long as it stays on screen, so it goes with the watchdog's
// verdict: the mediation's own, or else the second network's, which a fresh load replaces.
void AdController::takeDownHungRewarded(sdk::AdId ad) {
    sdk::Sdks* s = sdks();
    if (!s || s->mediation().takeDownRewarded(ad)) return;
    if (const auto net = adNetwork()) net->loadAd(AdType::REWARD_ADNETWORK);
}

void AdController::checkGrace() {
    if (!grace_ || now() < grace_->until) return;
    // Cleared first, or the next frame would decide again. No reward was noted when the grace
    // began and none came for this ad since, so the request normally ends as cancelled.
    grace_.reset();
    say("-------- No late reward came --------");
    DecideForReward();
}

// ---------------------------------------------------------------- banner

void AdController::showBackdrop(bool on) {
    // Looked up on each call; without a shared backdrop or its image the banner simply goes
    // without one.
    const auto backdrop = BannerBackgroundSize::Share;
    if (backdrop && backdrop->backgroundImage) backdrop->backgroundImage->setActive(on);
}

void AdController::ShowBanner() {
    say("-------- Mediation Banner show called--------");
    if (!AdConstants::shouldDisplayAds()) return say("-------- Ads Disabled--------");
    // The first call only starts a load. A banner that exists, hidden or not, is shown without
    // loading it again.
    if (!bannerAd) return LoadBanner();
    say("-------- Mediation Banner shown --------");
    showBackdrop(true);
    bannerAd->show();
    isBannerAdShowing = true;
}

void AdController::HideBanner() {
    isBannerAdShowing = false;
    say("-------- Mediation Banner hidden --------");
    if (!bannerAd) return;
    showBackdrop(false);
    // The ad object is kept, so ShowBanner can bring it straight back.
    bannerAd->hide();
}

void AdController::LoadBanner() {
    // One load at a time; otherwise the old banner is destroyed and a new one takes its place.
    if (isBannerAdisbeingLoaded) return say("-------- loading Banner ad --------");
    sdk::Sdks* s = sdks();
    if (!s) return engine::Log::warning("AdController.LoadBanner: no mediation network in this run");
    if (bannerAd) bannerAd->destroy();
    sdk::MediationBannerRequest request;
    request.unitId = AdsIds::BannerAdUnitId();
    request.size = isAdaptiveBanner ? sdk::BannerSize::Adaptive : sdk::BannerSize::Standard;
    // Any position other than TopCentre ends up at the bottom.
    request.position = bannerPosition == BannerPosition::TopCentre ? sdk::BannerPosition::Top : sdk::BannerPosition::Bottom;
    request.displayOnLoad = showBannerOnIntialization;
    request.respectSafeArea = shouldBannerIgnoreNotchArea;
    bannerAd = s->mediation().createBanner(request);
    sdk::BannerEvents events;
    events.loaded = weakly([](AdController& c) { c.onBannerLoaded(); });
    events.loadFailed = weakly([](AdController& c, const sdk::AdFailure& f) { c.onBannerLoadFailed(f); });
    events.displayed = weakly([](AdController& c) { c.showBackdrop(true); });
    // Touches nothing of the controller, so it needs no weak wrapper.
    events.displayFailed = [](const sdk::AdFailure& f) {
        engine::Log::info("-------- Mediation Banner failed to display: " + f.message + " --------");
    };
    bannerAd->setEvents(std::move(events));
    bannerAd->load();
    isBannerAdisbeingLoaded = true;
}

void AdController::onBannerLoaded() {
    say("-------- Mediation Banner loaded --------");
    if (showBannerOnIntialization) {
        showBackdrop(true);
        bannerAd->show();
        // Good for one load only, so a later reload does not show itself through this branch.
        showBannerOnIntialization = false;
    }
    analytics(isAdaptiveBanner ? BannerAdTypes::ADAPTIVE : BannerAdTypes::BANNER);
    canDestoryBanner = false;
    isBannerAdShowing = true;
    isBannerAdisbeingLoaded = false;
    bannerRetryAttempt = 0;
}

void AdController::onBannerLoadFailed(const sdk::AdFailure& failure) {
    say("-------- Mediation Banner failed to load: " + failure.message + " --------");
    isBannerAdShowing = false;
    isBannerAdisbeingLoaded = false;
    ++bannerRetryAttempt;
    // onBannerLoaded lowers canDestoryBanner and no method of this class raises it, so these
    // retries stop after the first success. Until then the waits are 2, 4, 8 seconds and so on up
    // to 64.
    if (canDestoryBanner) callLater("LoadBanner", retryDelay(bannerRetryAttempt));
    showBannerOnIntialization = false;
}

// ---------------------------------------------------------------- analytics

void AdController::analytics(AdType type) {
    // Looked up at each call, so without an analytics front the show goes ahead uncounted.
    if (const auto front = TavoAnalysisManager::Instance) front->AdAnalysis(type);
}

void AdController::analytics(BannerAdTypes type) {
    if (const auto front = TavoAnalysisManager::Instance) front->AdAnalysis(type);
}

} // namespace game
