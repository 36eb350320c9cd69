/*
 * Loads, shows and reloads the second ad network's static, interstitial and rewarded ads and its
 * medium rectangle, one slot for each. Requests enter through showAd, loadAd and the banner calls;
 * a load passes startLoad, its result fills the slot and gets handlers bound to that ad's id, and
 * a close or failure empties the slot and schedules the next load by name. Handlers compare their
 * id with the slot, so an answer for a replaced ad is only logged. Rewarded outcomes go to
 * AdController, which settles the waiting request, while the flags in AdConstants tell whether an
 * interstitial is standing in for a rewarded ad.
 */
#include "monetisation/AdNetworkController.hpp"

#include <string>
#include <utility>

#include "monetisation/AdConstants.hpp"
#include "monetisation/AdNetworkInitializationManager.hpp"
#include "monetisation/AdsIds.hpp"
#include "monetisation/TavoAnalysisManager.hpp"
#include "platform/engine/Device.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Log.hpp"
#include "platform/sdk/Sdks.hpp"

namespace game {

namespace {

using AdType = AdController::AdType;
using Banner = AdController::BannerAdTypes;

// The wait after a static ad or interstitial closes. A rewarded ad's close goes through
// AdController::retryDelay instead.
constexpr float kReloadAfterCloseSeconds = 2.f;
// The three first loads are spread over 2, 4 and 6 seconds from LoadAd, so they do not all start
// in the same frame.
constexpr float kFirstInterstitialSeconds = 2.f;
constexpr float kFirstStaticSeconds = 4.f;
constexpr float kFirstRewardedSeconds = 6.f;

void say(const std::string& line) { engine::Log::info(line); }

std::string nameOf(AdType type) { return std::string(AdController::nameOf(type)); }

// Null while no SDK set exists. The load methods use the result unchecked, which holds because
// mayLoad has just refused the load if it was null.
sdk::SecondAdNetwork* network() { return sdk::Sdks::exists() ? &sdk::Sdks::current().adNetwork() : nullptr; }

void analytics(AdType type) {
    if (const auto front = TavoAnalysisManager::Instance) front->AdAnalysis(type);
}

void analytics(Banner type) {
    if (const auto front = TavoAnalysisManager::Instance) front->AdAnalysis(type);
}

// Destroys a replaced ad and forgets it. A spent ad is only forgotten: its handlers run inside its
// own callbacks, which destroying it would pull from under them.
void drop(std::shared_ptr<sdk::FullScreenAd>& ad) {
    // The SDK object is told to destroy the ad only while the SDK set still exists; at shutdown
    // the pointer is just released.
    if (ad && sdk::Sdks::exists()) ad->destroy();
    ad.reset();
}

using LoadedAd = std::shared_ptr<sdk::FullScreenAd>;
using LoadFailure = std::optional<sdk::AdFailure>;

// True when the slot still holds the ad that the answer names. An empty slot gives false, so a
// second close for the same ad counts as late.
bool is(const std::shared_ptr<sdk::FullScreenAd>& ad, sdk::AdId id) { return ad && ad->id() == id; }

void lateAnswer(const char* what, sdk::AdId ad) {
    say(std::string("AdNetworkController: a ") + what + " for ad " + std::to_string(ad) + ", which has ended; nothing changes");
}

} // namespace

// Wraps a handler so that it holds the controller weakly: an SDK callback neither keeps it alive
// nor runs once it is gone or no longer alive. The wrapped function gets the controller as its
// first argument, followed by whatever the SDK passes, which is why the handlers below take it as
// a parameter instead of capturing this.
template <class Fn>
auto AdNetworkController::weakly(Fn fn) {
    std::weak_ptr<AdNetworkController> weak = selfAs<AdNetworkController>().shared();
    return [weak, fn](auto&&... args) {
        const auto self = weak.lock();
        if (self && self->isAlive()) fn(*self, std::forward<decltype(args)>(args)...);
    };
}

// ---------------------------------------------------------------- component

AdNetworkController::AdNetworkController(const AdNetworkController& o)
    : ComponentOf<AdNetworkController, AdNetworkRoutes>(o),
      mrec_banner_Position(o.mrec_banner_Position),
      shouldLoadStaticOnInitilization(o.shouldLoadStaticOnInitilization),
      shouldLoadIntersititialOnInitilization(o.shouldLoadIntersititialOnInitilization),
      shouldCallStaticOnFail(o.shouldCallStaticOnFail),
      shouldAdDelay(o.shouldAdDelay),
      shouldLoadRewardOnInitilization(o.shouldLoadRewardOnInitilization),
      shouldCallRewardedIntersititialOnFail(o.shouldCallRewardedIntersititialOnFail) {}

// Covers a controller that goes without onDestroyed having run. After onDestroyed the slots are
// already empty and this does nothing.
AdNetworkController::~AdNetworkController() { dropAds(); }

// The three load names are the same strings that callLater and retryLoad are given below, so a
// renamed entry must be changed there too.
void AdNetworkController::declareOperations(engine::Operations<AdNetworkController>& ops) {
    ops.add("LoadAd", &AdNetworkController::LoadAd);
    ops.add("LoadAdNetworkStaticAd", &AdNetworkController::LoadAdNetworkStaticAd);
    ops.add("LoadAdNetworkInterstitialAd", &AdNetworkController::LoadAdNetworkInterstitialAd);
    ops.add("LoadRewardedAd", &AdNetworkController::LoadRewardedAd);
    ops.add("showAdNetworkStaticAd", &AdNetworkController::showAdNetworkStaticAd);
    ops.add("showRewardedAd", &AdNetworkController::showRewardedAd);
    ops.add("showNativeBannerAd", &AdNetworkController::showNativeBannerAd);
}

// Published twice: under its own type and as the AdNetworkRoutes interface. onDestroyed must
// withdraw both.
void AdNetworkController::onWake() {
    Instance = selfAs<AdNetworkController>();
    published = selfAs<AdNetworkRoutes>();
}

// Hands LoadAd over as a callback instead of calling it here, because mayLoad refuses every load
// until the network is initialised, and a refused load schedules no retry.
void AdNetworkController::onFirstFrame() {
    AdNetworkInitializationManager::add(*this, [this] { LoadAd(); });
}

// Each published handle is cleared only if it still names this controller, so a successor that has
// already published itself stays published.
void AdNetworkController::onDestroyed() {
    dropAds();
    if (Instance == selfAs<AdNetworkController>()) Instance = {};
    if (published == selfAs<AdNetworkRoutes>()) published = {};
}

void AdNetworkController::dropAds() {
    drop(staticAdNetworkAd);
    drop(interstitialAdNetworkAd);
    drop(rewardedAd);
    destroyMrec();
}

// ---------------------------------------------------------------- routes

void AdNetworkController::removedAdsLog(AdType type) const {
    say("USER has remove ads " + nameOf(type) + " cannnot be shown");
}

// Removed ads block the static, interstitial and open kinds but not the rewarded one, which the
// player asks for. The ad break choice matters only to the interstitial; the other kinds ignore
// it.
void AdNetworkController::showAd(AdType type, bool shouldUseAdBreak) {
    const bool adsOn = AdConstants::shouldDisplayAds();
    switch (type) {
    case AdType::INTERSTITIAL_ADNETWORK:
        if (adsOn) return showAdNetworkInterstitialAd(shouldUseAdBreak);
        return removedAdsLog(type);
    case AdType::STATIC_ADNETWORK:
        if (adsOn) return showAdNetworkStaticAd();
        return removedAdsLog(type);
    case AdType::REWARD_ADNETWORK: return showRewardedAd();
    case AdType::REWARDED_INTERSTITIAL_ADNETWORK:
        // The rewarded interstitial has no ad behind it here, yet a rewarded request may be
        // waiting on it, so the controller is told that there is none. Logging alone would leave
        // that request open.
        if (const auto controller = AdController::instance) controller->NoAdAvailable();
        return say("Ad not enable");
    case AdType::OPEN_AD:
        if (adsOn) return say("Ad not enable");
        return removedAdsLog(type);
    default: return;
    }
}

// Follows the same rules on removed ads as showAd. A load has no request waiting for an answer, so
// the kinds that are not enabled only log.
void AdNetworkController::loadAd(AdType type) {
    const bool adsOn = AdConstants::shouldDisplayAds();
    switch (type) {
    case AdType::INTERSTITIAL_ADNETWORK:
        if (adsOn) return LoadAdNetworkInterstitialAd();
        return removedAdsLog(type);
    case AdType::STATIC_ADNETWORK:
        if (adsOn) return LoadAdNetworkStaticAd();
        return removedAdsLog(type);
    case AdType::REWARD_ADNETWORK: return LoadRewardedAd();
    case AdType::OPEN_AD:
        if (adsOn) return say("Ad not enable");
        return removedAdsLog(type);
    case AdType::REWARDED_INTERSTITIAL_ADNETWORK: return say("Ad not enable");
    default: return;
    }
}

void AdNetworkController::ShowBannerAd(Banner type) {
    if (!AdConstants::shouldDisplayAds()) return;
    if (type == Banner::MREC_ADNETWORK) {
        // An existing view is shown again as it is, with no new request; only without one is a new
        // rectangle created and loaded.
        if (mrecBannerView) return mrecBannerView->show();
        return showNativeBannerAd();
    }
    if (type == Banner::BANNER_ADNETWORK) engine::Log::error(std::string(AdController::nameOf(type)) + " NO ENABLED");
}

// Hiding destroys the medium rectangle instead of keeping it, so the next ShowBannerAd has to
// request a new one. Destroying therefore comes to the same thing.
void AdNetworkController::HideBannerAd(Banner type) {
    if (type == Banner::MREC_ADNETWORK) return destroyMrec();
    if (type == Banner::BANNER_ADNETWORK) engine::Log::error(std::string(AdController::nameOf(type)) + " NO ENABLED");
}

void AdNetworkController::DestroyBannerAd(Banner type) { HideBannerAd(type); }

bool AdNetworkController::isAdNetworkRWAdAvailable() const { return rewardedAd && rewardedAd->isReady(); }

// ---------------------------------------------------------------- loads

void AdNetworkController::LoadAd() {
    // Each kind is loaded at start only if its own setting asks for it. The conditions in mayLoad
    // are tested when the timer fires, not here.
    if (shouldLoadIntersititialOnInitilization) callLater("LoadAdNetworkInterstitialAd", kFirstInterstitialSeconds);
    if (shouldLoadStaticOnInitilization) callLater("LoadAdNetworkStaticAd", kFirstStaticSeconds);
    if (shouldLoadRewardOnInitilization) callLater("LoadRewardedAd", kFirstRewardedSeconds);
}

// Says whether a load may start now, checking memory, then removed ads, then the network's start.
// Rewarded loads pass false for obeysAdsKey, since they stay available after ads are removed. A
// refusal schedules nothing, so the kind stays unloaded until something asks for it again.
bool AdNetworkController::mayLoad(const char* what, bool obeysAdsKey) const {
    const int memory = engine::Device::current().systemMemoryMb();
    // The limit itself is refused too: a device with exactly kLowMemoryMb loads nothing.
    if (memory <= kLowMemoryMb) {
        say(std::string("AdNetworkController: ") + what + " not loaded: the device has " + std::to_string(memory) +
            " MB of memory");
        return false;
    }
    if (obeysAdsKey && !AdConstants::shouldDisplayAds()) {
        say(std::string("AdNetworkController: ") + what + " not loaded: the player removed ads");
        return false;
    }
    // A load before the start only fails; a retry chain against a network that is off never ends.
    const sdk::SecondAdNetwork* net = network();
    if (!net || !net->isInitialised()) {
        say(std::string("AdNetworkController: ") + what + " not loaded: the ad network has not started");
        return false;
    }
    return true;
}

// Clears the way for a load. On true the slot is empty and network() is not null, and the callers
// rely on both. An ad on screen is left alone, as its close handler schedules the reload; an ad
// that is loaded but not yet shown is destroyed and replaced.
bool AdNetworkController::startLoad(const char* what, LoadedAd& previous, bool obeysAdsKey) {
    if (!mayLoad(what, obeysAdsKey)) return false;
    if (previous && previous->isOnScreen()) {
        say(std::string("AdNetworkController: ") + what + " on screen; it reloads when it closes");
        return false;
    }
    drop(previous);
    return true;
}

void AdNetworkController::LoadAdNetworkStaticAd() {
    if (!startLoad("static ad", staticAdNetworkAd, true)) return;
    isLoadingAdNetworkStaticAd = true;
    // The network answers with either an ad or a failure. A missing ad counts as a failed load
    // even when no failure details come with it.
    network()->loadStatic(AdsIds::StaticAdUnitIdAdNetwork(), weakly([](AdNetworkController& c, LoadedAd ad, LoadFailure failure) {
        if (ad) return c.onStaticLoaded(std::move(ad));
        c.retryLoad("LoadAdNetworkStaticAd", c.staticRetryAttempt, failure);
    }));
}

void AdNetworkController::LoadAdNetworkInterstitialAd() {
    if (!startLoad("interstitial", interstitialAdNetworkAd, true)) return;
    isLoadingAdNetworkInterstitialAd = true;
    network()->loadInterstitial(AdsIds::InterstitialAdUnitIdAdNetwork(),
                                weakly([](AdNetworkController& c, LoadedAd ad, LoadFailure failure) {
                                    if (ad) return c.onInterstitialLoaded(std::move(ad));
                                    c.retryLoad("LoadAdNetworkInterstitialAd", c.interstitialRetryAttempt, failure);
                                }));
}

void AdNetworkController::LoadRewardedAd() {
    // A rewarded ad the ad controller's watchdog gave up on never closes by itself: it goes now.
    const auto controller = AdController::instance;
    // Without a controller there is nobody to say that the ad was given up, so it is left on
    // screen and startLoad refuses the load.
    if (rewardedAd && rewardedAd->isOnScreen() && controller && !controller->isWatching(rewardedAd->id())) {
        engine::Log::warning("AdNetworkController: the rewarded ad on screen never answered; it is taken down");
        // Emptying the slot lets startLoad pass its on-screen check, and makes a close that still
        // arrives for this ad a late answer.
        drop(rewardedAd);
    }
    if (!startLoad("rewarded ad", rewardedAd, false)) return;
    if (!isRewardedAdAdBeingLoaded) isRewardedAdAdBeingLoaded = true;
    network()->loadRewarded(AdsIds::RewardAdUnitIdAdNetwork(), weakly([](AdNetworkController& c, LoadedAd ad, LoadFailure failure) {
        if (ad) return c.onRewardedLoaded(std::move(ad));
        // Lowered before the wait for the retry, so a show request in the meantime starts a load
        // at once instead of reporting one in progress.
        c.isRewardedAdAdBeingLoaded = false;
        c.retryLoad("LoadRewardedAd", c.rewardRetryAttempt, failure);
    }));
}

// The counter is the caller's own, taken by reference and raised before the delay is worked out.
// With two failures already counted, a third makes it 3, and the series declared for retryDelay
// (1, 2, 4 ...) gives 4 seconds. A successful load sets the counter back to 0.
void AdNetworkController::retryLoad(const char* load, int& attempts, const std::optional<sdk::AdFailure>& failure) {
    ++attempts;
    say(std::string("AdNetworkController: ") + load + " failed: " + (failure ? failure->message : "no ad") + "; again in " +
        std::to_string(static_cast<int>(AdController::retryDelay(attempts))) + " s");
    callLater(load, AdController::retryDelay(attempts));
}

// Builds the handlers for the ad now in the given slot, so the slot must be filled before the
// call; its id is read at once. The closed and failed handlers carry that id rather than the ad
// itself, which lets them tell their ad from a later one in the same slot.
sdk::FullScreenAdEvents AdNetworkController::handlersOf(AdType kind, LoadedAd AdNetworkController::*field,
                                                       void (AdNetworkController::*closed)(sdk::AdId),
                                                       void (AdNetworkController::*failed)(sdk::AdId, const sdk::AdFailure&)) {
    const sdk::AdId id = (this->*field)->id();
    const std::string what = "AdNetworkController: " + nameOf(kind);
    sdk::FullScreenAdEvents events;
    events.opened = [what] { engine::Log::debug(what + " opened"); };
    events.impression = [what] { engine::Log::debug(what + " impression"); };
    events.closed = weakly([id, closed](AdNetworkController& c) { (c.*closed)(id); });
    events.showFailed = weakly([id, failed](AdNetworkController& c, const sdk::AdFailure& f) { (c.*failed)(id, f); });
    // Reads the slot when the revenue arrives, not now. If it has been emptied by then, paid()
    // reports nothing.
    events.paid = weakly([kind, field](AdNetworkController& c, const sdk::AdValue& v) { c.paid(kind, c.*field, v); });
    say(what + " loaded");
    return events;
}

void AdNetworkController::onStaticLoaded(LoadedAd ad) {
    staticRetryAttempt = 0;
    // Stored before handlersOf runs, because that reads the ad's id through this field.
    staticAdNetworkAd = std::move(ad);
    isLoadingAdNetworkStaticAd = false;
    staticAdNetworkAd->setEvents(handlersOf(AdType::STATIC_ADNETWORK, &AdNetworkController::staticAdNetworkAd,
                                            &AdNetworkController::onStaticClosed, &AdNetworkController::onStaticShowFailed));
}

void AdNetworkController::onInterstitialLoaded(LoadedAd ad) {
    interstitialRetryAttempt = 0;
    interstitialAdNetworkAd = std::move(ad);
    isLoadingAdNetworkInterstitialAd = false;
    interstitialAdNetworkAd->setEvents(handlersOf(AdType::INTERSTITIAL_ADNETWORK, &AdNetworkController::interstitialAdNetworkAd,
                                                  &AdNetworkController::onInterstitialClosed,
                                                  &AdNetworkController::onInterstitialShowFailed));
}

void AdNetworkController::onRewardedLoaded(LoadedAd ad) {
    rewardedAd = std::move(ad);
    isRewardedAdAdBeingLoaded = false;
    rewardRetryAttempt = 0;
    sdk::FullScreenAdEvents events = handlersOf(AdType::REWARD_ADNETWORK, &AdNetworkController::rewardedAd,
                                                &AdNetworkController::onRewardedClosed, &AdNetworkController::onRewardedShowFailed);
    // Replaces the logging handler that handlersOf installed for opened; the other handlers stay
    // as they were built.
    events.opened = weakly([](AdNetworkController& c) { c.isRewardedAdAdBeingLoaded = false; });
    rewardedAd->setEvents(std::move(events));
}

// Needs the ad itself for its response info, so revenue that arrives after the slot was emptied is
// skipped.
void AdNetworkController::paid(AdType kind, const std::shared_ptr<sdk::FullScreenAd>& ad, const sdk::AdValue& value) const {
    const auto front = TavoAnalysisManager::Instance;
    if (front && ad) front->PaidAdAnalytics(AdController::nameOf(kind), ad->responseInfo(), value);
}

// ---------------------------------------------------------------- static

void AdNetworkController::showAdNetworkStaticAd() {
    // With nothing ready this starts a load and shows nothing: the ad that arrives waits in its
    // slot for the next request.
    if (isLoadingAdNetworkStaticAd) return say("AdNetworkController: static ad is loading");
    if (staticAdNetworkAd && staticAdNetworkAd->isOnScreen()) return say("AdNetworkController: static ad is on screen");
    if (staticAdNetworkAd && staticAdNetworkAd->isReady()) {
        // Tested again although showAd has done so, because this method is also registered as an
        // operation and can be run without passing through showAd.
        if (!AdConstants::shouldDisplayAds()) return removedAdsLog(AdType::STATIC_ADNETWORK);
        analytics(AdType::STATIC_ADNETWORK);
        // Raised before show(), so a failure reported from inside that call can still lower it in
        // onStaticShowFailed.
        AdConstants::resumeFromAds = true;
        staticAdNetworkAd->show();
        return;
    }
    say("AdNetworkController: no static ad loaded; loading one");
    LoadAdNetworkStaticAd();
}

void AdNetworkController::onStaticClosed(sdk::AdId ad) {
    if (!is(staticAdNetworkAd, ad)) return lateAnswer("static close", ad);
    say("AdNetworkController: static ad closed");
    staticAdNetworkAd.reset();
    callLater("LoadAdNetworkStaticAd", kReloadAfterCloseSeconds);
}

void AdNetworkController::onStaticShowFailed(sdk::AdId ad, const sdk::AdFailure& failure) {
    if (!is(staticAdNetworkAd, ad)) return lateAnswer("static show failure", ad);
    say("AdNetworkController: static ad failed to show: " + failure.message);
    AdConstants::resumeFromAds = false;
    staticAdNetworkAd.reset();
    // A failed show is not counted as a failed load, so the counter goes in as it stands.
    callLater("LoadAdNetworkStaticAd", AdController::retryDelay(staticRetryAttempt));
}

// ---------------------------------------------------------------- interstitial

void AdNetworkController::showAdNetworkInterstitialAd(bool shouldUseAdDelayCheck) {
    // Set when this interstitial stands in for a rewarded ad. It decides below whether removed ads
    // matter, how the show is reported and what happens when none is ready.
    const bool substitute = AdConstants::isShowingMediationIntersititialReward;
    const auto controller = AdController::instance;
    if (interstitialAdNetworkAd && interstitialAdNetworkAd->isOnScreen())
        return say("AdNetworkController: interstitial is on screen");
    if (isLoadingAdNetworkInterstitialAd) {
        say("AdNetworkController: interstitial already loading");
    } else if (interstitialAdNetworkAd && interstitialAdNetworkAd->isReady()) {
        if (!substitute && !AdConstants::shouldDisplayAds()) return removedAdsLog(AdType::INTERSTITIAL_ADNETWORK);
        // The interval counts in unscaled time, and its end point is still held back: with a last
        // time of 100 and an adDelay of 30, a show at 130 is refused and one just after it goes
        // through. Without a controller there is no last time to compare, so the interval is not
        // applied.
        if (shouldUseAdDelayCheck && shouldAdDelay && controller &&
            engine().clock().preciseUnscaledTime() <= controller->currentTime_Interstitial + AdConstants::adDelay)
            return say("AdNetworkController: interstitial held back by the interval");
        analytics(substitute ? AdType::REWARDED_INTERSTITIAL_ADNETWORK : AdType::INTERSTITIAL_ADNETWORK);
        AdConstants::resumeFromAds = true;
        interstitialAdNetworkAd->show();
        return;
    } else {
        say("AdNetworkController: no interstitial loaded; loading one");
        LoadAdNetworkInterstitialAd();
    }
    // No interstitial to stand in for the rewarded ad: this network's rewarded ad may.
    if (substitute && controller) {
        // Reached when the interstitial is loading or absent. The rewarded route either shows its
        // ad or reports that none is available, so the waiting request gets an answer instead of
        // hanging on a load.
        showAd(AdType::REWARD_ADNETWORK, false);
        AdConstants::isShowingMediationIntersititialReward = false;
    }
}

void AdNetworkController::onInterstitialClosed(sdk::AdId ad) {
    if (!is(interstitialAdNetworkAd, ad)) return lateAnswer("interstitial close", ad);
    say("AdNetworkController: interstitial closed");
    interstitialAdNetworkAd.reset();
    const auto controller = AdController::instance;
    // Done at the close, and only when shouldAdDelay is set, the same setting that makes the show
    // side read the time.
    if (shouldAdDelay && controller) controller->ResetInterstitialTime();
    if (AdConstants::isShowingMediationIntersititialReward) {
        // Lowered before the decision, so a request made by the reward keeps its own flag.
        AdConstants::isShowingMediationIntersititialReward = false;
        AdConstants::sawRewarded = true;
        if (controller) controller->DecideForReward();
    }
    callLater("LoadAdNetworkInterstitialAd", kReloadAfterCloseSeconds);
}

void AdNetworkController::onInterstitialShowFailed(sdk::AdId ad, const sdk::AdFailure& failure) {
    if (!is(interstitialAdNetworkAd, ad)) return lateAnswer("interstitial show failure", ad);
    say("AdNetworkController: interstitial failed to show: " + failure.message);
    AdConstants::resumeFromAds = false;
    // Emptied before the fall-backs run, so a request they lead to cannot find the failed ad in
    // the slot.
    interstitialAdNetworkAd.reset();
    if (AdConstants::isShowingMediationIntersititialReward) {
        showAd(AdType::REWARD_ADNETWORK, false);
        AdConstants::isShowingMediationIntersititialReward = false;
    } else if (shouldCallStaticOnFail) {
        showAd(AdType::STATIC_ADNETWORK, false);
    }
    callLater("LoadAdNetworkInterstitialAd", AdController::retryDelay(interstitialRetryAttempt));
}

// ---------------------------------------------------------------- rewarded

void AdNetworkController::showRewardedAd() {
    // The ready road clears what the previous ad left behind, then shows. On the other road the
    // request is answered at once with no ad, whether a load was running or starts now; the ad
    // being loaded serves a later request.
    if (rewardedAd && rewardedAd->isReady()) {
        AdConstants::sawRewarded = false;
        AdConstants::resumeFromAds = true;
        hasRewardedGaveReward = false;
        isRewardedAdAdBeingLoaded = false;
        const sdk::AdId id = rewardedAd->id();
        // Must come before show(): the controller has to be watching this id before any reward,
        // close or failure for it can arrive, even from inside the call.
        if (const auto controller = AdController::instance) controller->watchNetworkRewarded(id);
        rewardedAd->show(weakly([id](AdNetworkController& c, const sdk::AdReward&) { c.onRewardEarned(id); }));
        return;
    }
    if (isRewardedAdAdBeingLoaded) {
        say("AdNetworkController: rewarded ad is loading");
    } else {
        hasRewardedGaveReward = false;
        LoadRewardedAd();
    }
    noRewardedAd();
}

// Both branches end in NoAdAvailable when a controller exists, since the rewarded interstitial
// route reports the same thing.
void AdNetworkController::noRewardedAd() {
    if (shouldCallRewardedIntersititialOnFail) return showAd(AdType::REWARDED_INTERSTITIAL_ADNETWORK, false);
    if (const auto controller = AdController::instance) controller->NoAdAvailable();
}

void AdNetworkController::onRewardEarned(sdk::AdId ad) {
    // Remembers the last ad that paid, so a reward reported twice for one ad reaches the
    // controller once.
    if (ad == paidRewardedAd_) return lateAnswer("repeated reward", ad);
    paidRewardedAd_ = ad;
    say("AdNetworkController: rewarded ad earned its reward");
    // A reward that comes just after the close still reaches the controller, which knows whether
    // its request may take it.
    if (is(rewardedAd, ad)) hasRewardedGaveReward = true;
    if (const auto controller = AdController::instance) controller->networkRewardEarned(ad);
    else if (hasRewardedGaveReward) AdConstants::sawRewarded = true;
}

void AdNetworkController::onRewardedClosed(sdk::AdId ad) {
    if (!is(rewardedAd, ad)) return lateAnswer("rewarded close", ad);
    rewardedAd.reset();
    isRewardedAdAdBeingLoaded = false;
    // A close counts as one attempt here, though nothing failed. The load had set the counter to
    // 0, so it normally becomes 1, the shortest wait in retryDelay's series.
    ++rewardRetryAttempt;
    callLater("LoadRewardedAd", AdController::retryDelay(rewardRetryAttempt));
    // Told last, when the slot is empty and the reload is scheduled, so a new request made in
    // response cannot pick up the spent ad.
    if (const auto controller = AdController::instance) controller->networkRewardedClosed(ad, hasRewardedGaveReward);
}

void AdNetworkController::onRewardedShowFailed(sdk::AdId ad, const sdk::AdFailure& failure) {
    if (!is(rewardedAd, ad)) return lateAnswer("rewarded show failure", ad);
    say("AdNetworkController: rewarded ad failed to show: " + failure.message);
    AdConstants::resumeFromAds = false;
    rewardedAd.reset();
    hasRewardedGaveReward = false;
    isRewardedAdAdBeingLoaded = false;
    ++rewardRetryAttempt;
    callLater("LoadRewardedAd", AdController::retryDelay(rewardRetryAttempt));
    const auto controller = AdController::instance;
    // False means the controller had already ended this show, so its request has been answered and
    // must not be given a second answer through noRewardedAd.
    if (controller && !controller->networkRewardedShowFailed(ad)) return;
    noRewardedAd();
}

// ---------------------------------------------------------------- medium rectangle

void AdNetworkController::showNativeBannerAd() {
    const std::string unit = AdsIds::MrecAdUnitIdAdNetwork();
    // A request already under way also ends here, so repeated calls do not throw away a rectangle
    // that is still loading.
    if (unit.empty() || isMrecBannerAdBeingRequested || !AdConstants::showNativeBannerAd)
        return say("AdNetworkController: no medium rectangle requested now");
    sdk::SecondAdNetwork* net = network();
    if (!net) return engine::Log::warning("AdNetworkController: no ad network in this run");
    destroyMrec();
    // The position is converted by its number, so the two enums must keep matching values.
    mrecBannerView = net->createBanner(unit, sdk::BannerSize::MediumRectangle,
                                       static_cast<sdk::BannerPosition>(static_cast<int>(mrec_banner_Position)));
    sdk::BannerEvents events;
    events.loaded = weakly([](AdNetworkController& c) {
        analytics(Banner::MREC_ADNETWORK);
        c.isMrecBannerAdBeingRequested = false;
    });
    events.loadFailed = weakly([](AdNetworkController& c, const sdk::AdFailure& f) {
        c.mrecBannerView.reset();  // inside its own callback: forgotten, not destroyed
        c.isMrecBannerAdBeingRequested = false;
        say("AdNetworkController: medium rectangle failed to load: " + f.message);
    });
    events.overlayOpened = [] { analytics(Banner::Mrec); };
    events.paid = weakly([](AdNetworkController& c, const sdk::AdValue& v) {
        const auto front = TavoAnalysisManager::Instance;
        if (front && c.mrecBannerView) front->PaidAdAnalytics(AdController::nameOf(Banner::MREC_ADNETWORK), {}, v);
    });
    mrecBannerView->setEvents(std::move(events));
    // Raised after destroyMrec, which lowers it, and before load(), so that a result delivered
    // inside load() can lower it for good.
    isMrecBannerAdBeingRequested = true;
    mrecBannerView->load();
}

// Can be called with no view. Lowering the flag matters when a request was still running:
// otherwise showNativeBannerAd would go on refusing new ones.
void AdNetworkController::destroyMrec() {
    if (mrecBannerView && sdk::Sdks::exists()) mrecBannerView->destroy();
    mrecBannerView.reset();
    isMrecBannerAdBeingRequested = false;
}

} // namespace game
