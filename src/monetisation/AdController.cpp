#include "monetisation/AdController.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>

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

constexpr std::array<const char*, 10> kAdTypeNames{
    "STATIC",           "INTERSTITIAL",           "REWARDED",
    "MEDIATION_INTERSTITIAL_REWARDED", "OPEN_AD",  "SECOND_INTERSTITIAL",
    "INTERSTITIAL_ADNETWORK", "REWARDED_INTERSTITIAL_ADNETWORK", "STATIC_ADNETWORK",
    "REWARD_ADNETWORK",
};
constexpr std::array<const char*, 7> kBannerTypeNames{
    "BANNER", "ADAPTIVE", "Mrec", "IDLE_NATIVE", "BANNER_ADNETWORK", "MREC_ADNETWORK", "ADAPTIVE_ADNETWORK",
};

template <std::size_t N>
std::string_view nameAt(const std::array<const char*, N>& names, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= N) return "UNKNOWN";
    return names[static_cast<std::size_t>(index)];
}

sdk::Sdks* sdks() { return sdk::Sdks::exists() ? &sdk::Sdks::current() : nullptr; }

void say(const std::string& line) { engine::Log::info(line); }

void withController(const std::string& what, const std::function<void(AdController&)>& step) {
    const auto controller = AdController::instance;
    if (!controller) {
        engine::Log::info("AdController is absent; " + what + " skipped");
        return;
    }
    engine::guarded("AdController." + what, [&] { step(*controller); });
}

// We pass on the player's own answer on the consent form and nothing else: without an answer
// the mediation network hears nothing and keeps to its own default, which is no consent.
void passOnConsent(sdk::AdMediation& mediation) {
    if (!sdk::Sdks::exists()) return;
    switch (sdk::Sdks::current().consent().status()) {
    case sdk::ConsentStatus::Given: mediation.setConsentGiven(true); return;
    case sdk::ConsentStatus::Refused: mediation.setConsentGiven(false); return;
    default: say("AdController: the player has not answered the consent form; no consent passed on"); return;
    }
}

// The partners' child-audience keys are our mediation account's configuration.
void setChildAudienceKeys(sdk::AdMediation& mediation) {
    static constexpr const char* kPath = "ads.mediation.childAudienceKeys";
    const engine::Settings& settings = engine::Engine::current().settings();
    if (!settings.has(kPath)) {
        engine::Log::warning(std::string("AdController: the settings have no ") + kPath);
        return;
    }
    engine::guarded("AdController", [&] {
        for (const engine::Settings& entry : settings.objects(kPath))
            engine::guarded("AdController", [&] { mediation.setPrivacyValue(entry.text("key"), entry.text("value")); });
    });
}

} // namespace

// ---------------------------------------------------------------- names and the published controller

std::string_view AdController::nameOf(AdType type) { return nameAt(kAdTypeNames, static_cast<int>(type)); }
std::string_view AdController::nameOf(BannerAdTypes type) { return nameAt(kBannerTypeNames, static_cast<int>(type)); }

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

double AdController::now() { return engine::Engine::current().clock().preciseUnscaledTime(); }

float AdController::retryDelay(int attempts) {
    return static_cast<float>(std::pow(2.0, std::clamp(attempts, 0, 6)));
}

template <class Fn>
auto AdController::weakly(Fn fn) {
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
      dontDestroyOnLoad(o.dontDestroyOnLoad) {}

AdController::~AdController() { dropAds(); }

void AdController::declareOperations(engine::Operations<AdController>& ops) {
    ops.add("LoadInterstitial", &AdController::LoadInterstitial);
    ops.add("LoadBanner", &AdController::LoadBanner);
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

void AdController::onDestroyed() { dropAds(); }

void AdController::onApplicationPause(bool paused) {
    if (auto* s = sdks()) s->mediation().setApplicationPaused(paused);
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
    ResetInterstitialTime();
    isInterstitialAdisbeingLoaded = false;
    if (s) subscribeToMediation(s->mediation());
    say("Start adcontroller");
    iapInstance = object().get<InappReviewManager>();
    if (!iapInstance) iapInstance = object().add<InappReviewManager>();
    if (s) StartAdController();
}

void AdController::setPrivacyValues(sdk::AdMediation& mediation) {
    mediation.setPrivacyValue("do_not_sell", "false");
    mediation.setPrivacyValue("is_child_directed", "false");
    mediation.setPauseGameDuringAds(true);
    passOnConsent(mediation);
    mediation.setPrivacyValue("is_deviceid_optout", "false");
    mediation.setPrivacyValue("is_child_directed", "false");
    setChildAudienceKeys(mediation);
}

void AdController::subscribeToMediation(sdk::AdMediation& mediation) {
    sdk::MediationRewardedEvents events;
    events.closed = weakly([](AdController& c) { c.onRewardedClosed(); });
    events.availabilityChanged = [](bool available) {
        engine::Log::debug(std::string("-------- Rewarded ad availability: ") + (available ? "ready" : "not ready") + " --------");
    };
    events.showFailed = weakly([](AdController& c, const sdk::AdFailure& f) { c.onRewardedShowFailed(f); });
    events.rewarded = weakly([](AdController& c, const sdk::AdReward&) { c.onRewardedReward(); });
    mediation.setRewardedEvents(std::move(events));
    mediation.setImpressionListener(weakly([](AdController&, const sdk::ImpressionData& data) {
        if (const auto front = TavoAnalysisManager::Instance) front->PaidAdAnalytics(data);
    }));
}

void AdController::StartAdController() {
    sdk::AdMediation& mediation = sdk::Sdks::current().mediation();
    mediation.setPrivacyValue("is_child_directed", "false");
    passOnConsent(mediation);
    mediation.setPrivacyValue("do_not_sell", "false");
    mediation.validateIntegration();
    mediation.setStartListener({weakly([](AdController& c) { c.SdkInitializationCompletedEvent(); }),
                                [](const std::string& error) { engine::Log::error("Initialization error: " + error); }});
    const std::string appKey = AdsIds::SDKKey();
    mediation.initialise(appKey, {sdk::AdFormat::Rewarded});
    mediation.initialise(appKey, {sdk::AdFormat::Banner, sdk::AdFormat::Interstitial, sdk::AdFormat::Rewarded});
}

void AdController::SdkInitializationCompletedEvent() {
    isSdkInitialized = true;
    say("-------- Mediation SDK initialised --------");
    if (showBannerOnIntialization) ShowBanner();
    LoadInterstitial();
}

// ---------------------------------------------------------------- requests

void AdController::ShowAd(AdType type) {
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
        if (callOnlyAdNetwork) return rewardedToNetwork(AdType::REWARD_ADNETWORK);
        return ShowRewardedAd();
    case AdType::SECOND_INTERSTITIAL: return;
    case AdType::INTERSTITIAL_ADNETWORK:
        if (adsOn && net) net->showAd(AdType::INTERSTITIAL_ADNETWORK, true);
        return;
    case AdType::REWARDED_INTERSTITIAL_ADNETWORK:
    case AdType::REWARD_ADNETWORK: return rewardedToNetwork(type);
    case AdType::MEDIATION_INTERSTITIAL_REWARDED:
    case AdType::OPEN_AD: return;
    }
    engine::Log::error("AdController.ShowAd: no ad kind " + std::to_string(static_cast<int>(type)));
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
    if (interstitialAd) interstitialAd->destroy();
    interstitialAd = s->mediation().createInterstitial(AdsIds::InterstitialAdUnitId());
    sdk::FullScreenAdEvents events;
    events.loaded = weakly([](AdController& c) { c.onInterstitialLoaded(); });
    events.loadFailed = weakly([](AdController& c, const sdk::AdFailure& f) { c.onInterstitialLoadFailed(f); });
    events.opened = [] { engine::Log::debug("-------- Interstitial displayed --------"); };
    events.showFailed = weakly([](AdController& c, const sdk::AdFailure& f) { c.onInterstitialShowFailed(f); });
    events.closed = weakly([](AdController& c) { c.onInterstitialClosed(); });
    interstitialAd->setEvents(std::move(events));
    isInterstitialAdisbeingLoaded = true;
    interstitialAd->load();
}

void AdController::ShowInterstitial(bool shouldUseAdDelay) {
    const bool substitute = AdConstants::isShowingMediationIntersititialReward;
    if (!substitute && !AdConstants::shouldDisplayAds()) return;
    if (interstitialAd && interstitialAd->isReady()) {
        if (substitute) {
            analytics(AdType::MEDIATION_INTERSTITIAL_REWARDED);
        } else {
            if (shouldUseAdDelay && now() <= currentTime_Interstitial + AdConstants::adDelay) {
                say("-------- Interstitial Ad retur due to ad delay --------");
                return;
            }
            analytics(AdType::INTERSTITIAL);
        }
        UpdateGameSound(false);
        AdConstants::resumeFromAds = true;
        interstitialAd->show();
        return;
    }
    if (substitute) {
        substituteNotShown();
    } else if (const auto net = adNetwork(); net && callAdNetworkIntersititialOnFail) {
        net->showAd(AdType::INTERSTITIAL_ADNETWORK, true);
    }
    say("-------- Interstitial Ad is not ready yet --------");
    LoadInterstitial();
}

void AdController::substituteNotShown() {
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
    ++interstitialRetryAttempt;
    say("-------- Interstitial failed to load: " + failure.message + " --------");
    isInterstitialAdisbeingLoaded = false;
    callLater("LoadInterstitial", retryDelay(interstitialRetryAttempt));
}

void AdController::onInterstitialShowFailed(const sdk::AdFailure& failure) {
    AdConstants::resumeFromAds = false;
    say("-------- Interstitial failed to display: " + failure.message + " --------");
    UpdateGameSound(true);
    scheduleInterstitialLoad();
    if (AdConstants::isShowingMediationIntersititialReward) return substituteNotShown();
    if (const auto net = adNetwork(); net && callAdNetworkIntersititialOnFail)
        net->showAd(AdType::INTERSTITIAL_ADNETWORK, true);
}

void AdController::onInterstitialClosed() {
    AdConstants::resumeFromAds = true;
    say("-------- Interstitial dismissed --------");
    ResetInterstitialTime();
    UpdateGameSound(true);
    scheduleInterstitialLoad();
    if (!AdConstants::isShowingMediationIntersititialReward) return;
    // Lowered before the decision, so a new request made by a reward handler keeps its own flag.
    AdConstants::isShowingMediationIntersititialReward = false;
    AdConstants::sawRewarded = true;
    DecideForReward();
}

// ---------------------------------------------------------------- rewarded

void AdController::ShowRewardedAd() {
    AdConstants::isShowingMediationIntersititialReward = false;
    AdConstants::sawRewarded = false;
    if (IsRewardedAdAvailable()) {
        analytics(AdType::REWARDED);
        UpdateGameSound(false);
        AdConstants::resumeFromAds = true;
        sdk::Sdks::current().mediation().showRewarded();
        return;
    }
    say("-------- Rewarded Ad is not ready yet --------");
    rewardedFallBacks();
}

void AdController::rewardedFallBacks() {
    if (CallMediationIntersititial || CallMediationIntersititialAndAdNetworkIntersititial) {
        AdConstants::isShowingMediationIntersititialReward = true;
        ShowInterstitial(false);
    } else if (CallAdNetworkReward) {
        rewardedToNetwork(AdType::REWARD_ADNETWORK);
    } else {
        NoAdAvailable();
    }
}

void AdController::onRewardedReward() {
    say("-------- Rewarded ad received reward --------");
    AdConstants::sawRewarded = true;
}

void AdController::onRewardedClosed() {
    AdConstants::resumeFromAds = true;
    say("-------- Rewarded ad closed --------");
    ResetRewardedTime();
    UpdateGameSound(true);
    DecideForReward();
}

void AdController::onRewardedShowFailed(const sdk::AdFailure& failure) {
    AdConstants::resumeFromAds = false;
    say("-------- Rewarded ad failed to display -------- " + failure.message);
    UpdateGameSound(true);
    rewardedFallBacks();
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

void AdController::GaveReward() {
    if (shouldResetIntersititialTimeOnReward) ResetInterstitialTime();
    say("-------- Gave Reward --------");
    gaveRewardMethod.raise();
}

void AdController::CancelReward() {
    say("-------- Reward Skipped --------");
    cancelRewardedAdMethod.raise();
}

void AdController::NoAdAvailable() {
    say("-------- No Rewarded Ad Available --------");
    noRewardedVideoMethod.raise();
}

// ---------------------------------------------------------------- banner

void AdController::showBackdrop(bool on) {
    const auto backdrop = BannerBackgroundSize::Share;
    if (backdrop && backdrop->backgroundImage) backdrop->backgroundImage->setActive(on);
}

void AdController::ShowBanner() {
    say("-------- Mediation Banner show called--------");
    if (!AdConstants::shouldDisplayAds()) return say("-------- Ads Disabled--------");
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
    bannerAd->hide();
}

void AdController::LoadBanner() {
    if (isBannerAdisbeingLoaded) return say("-------- loading Banner ad --------");
    sdk::Sdks* s = sdks();
    if (!s) return engine::Log::warning("AdController.LoadBanner: no mediation network in this run");
    if (bannerAd) bannerAd->destroy();
    sdk::MediationBannerRequest request;
    request.unitId = AdsIds::BannerAdUnitId();
    request.size = isAdaptiveBanner ? sdk::BannerSize::Adaptive : sdk::BannerSize::Standard;
    request.position = bannerPosition == BannerPosition::TopCentre ? sdk::BannerPosition::Top : sdk::BannerPosition::Bottom;
    request.displayOnLoad = showBannerOnIntialization;
    request.respectSafeArea = shouldBannerIgnoreNotchArea;
    bannerAd = s->mediation().createBanner(request);
    sdk::BannerEvents events;
    events.loaded = weakly([](AdController& c) { c.onBannerLoaded(); });
    events.loadFailed = weakly([](AdController& c, const sdk::AdFailure& f) { c.onBannerLoadFailed(f); });
    events.displayed = weakly([](AdController& c) { c.showBackdrop(true); });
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
    if (canDestoryBanner) callLater("LoadBanner", retryDelay(bannerRetryAttempt));
    showBannerOnIntialization = false;
}

// ---------------------------------------------------------------- analytics

void AdController::analytics(AdType type) {
    if (const auto front = TavoAnalysisManager::Instance) front->AdAnalysis(type);
}

void AdController::analytics(BannerAdTypes type) {
    if (const auto front = TavoAnalysisManager::Instance) front->AdAnalysis(type);
}

} // namespace game
