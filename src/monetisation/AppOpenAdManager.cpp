/*
 * Holds at most one app-open ad and carries it through loading, showing, closing and reloading.
 * LoadAd asks for the unit of the current tier; a failure moves to the next tier, a success stores
 * the ad with its load time and handlers. Ad callbacks come back through Instance() with the ad's
 * id, and those from an ad no longer held are ignored. A finished or failed show gives the ad up
 * and starts the next load, while resumeFromAds tells the launcher that a return to the foreground
 * comes from an ad.
 */
#include "monetisation/AppOpenAdManager.hpp"

#include <string>

#include "monetisation/AdConstants.hpp"
#include "monetisation/AdController.hpp"
#include "monetisation/AdsIds.hpp"
#include "monetisation/TavoAnalysisManager.hpp"
#include "platform/engine/Device.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/KeyValueStore.hpp"
#include "platform/engine/Log.hpp"
#include "platform/sdk/Sdks.hpp"

namespace game {

namespace {

void say(const std::string& line) { engine::Log::info(line); }

std::int64_t utcNow() { return engine::Device::current().wallClock().utcSeconds(); }

// "{0}" in the line takes the first value, "{1}" the second, and so on.
std::string format(std::string line, std::initializer_list<std::string> values) {
    // "tier {0} of {1}" with the values "2" and "3" becomes "tier 2 of 3"; a value whose slot is
    // not in the line is skipped.
    int index = 0;
    for (const std::string& value : values) {
        const std::string slot = "{" + std::to_string(index++) + "}";
        if (const auto at = line.find(slot); at != std::string::npos) line.replace(at, slot.size(), value);
    }
    return line;
}

} // namespace

AppOpenAdManager& AppOpenAdManager::Instance() {
    static AppOpenAdManager manager;
    return manager;
}

AppOpenAdManager& AppOpenAdManager::operator=(AppOpenAdManager&& other) noexcept {
    // The ad held so far is destroyed first, because overwriting the pointer would only release
    // it.
    dropAd();
    ad = std::move(other.ad);
    loadTime = other.loadTime;
    isShowingAd = other.isShowingAd;
    tierIndex = other.tierIndex;
    showShowOpenAdOnOpen = other.showShowOpenAdOnOpen;
    loading_ = other.loading_;
    return *this;
}

AppOpenAdManager::~AppOpenAdManager() { dropAd(); }

void AppOpenAdManager::dropAd() {
    // destroy() is called only while the SDKs exist; the pointer is released either way.
    if (ad && sdk::Sdks::exists()) ad->destroy();
    ad.reset();
}

// With no ad held, no id is current, so callbacks arriving after a reset change nothing.
bool AppOpenAdManager::isCurrent(sdk::AdId id) const { return ad && ad->id() == id; }

// ---------------------------------------------------------------- loading

void AppOpenAdManager::LoadAd() {
    if (!sdk::Sdks::exists()) return engine::Log::warning("AppOpenAdManager.LoadAd: no ad network in this run");
    sdk::SecondAdNetwork& network = sdk::Sdks::current().adNetwork();
    // Before the network's start a load only fails, down all three tiers.
    if (!network.isInitialised()) return say("AppOpenAdManager.LoadAd: the ad network has not started; nothing loads");
    if (loading_) return say("AppOpenAdManager.LoadAd: a load is under way");
    // Any index other than 2 or 3 reads the first tier.
    const std::string unit = tierIndex == 3 ? AdsIds::AppOpenAdTier3()
                             : tierIndex == 2 ? AdsIds::AppOpenAdTier2()
                                              : AdsIds::AppOpenAdTier1();
    // Set before the request, so that an answer arriving inside loadAppOpen still finds it set and
    // can clear it.
    loading_ = true;
    // The manager outlives every ad; a new run's manager is told apart by the ad it holds.
    network.loadAppOpen(unit, [](std::shared_ptr<sdk::FullScreenAd> loaded, std::optional<sdk::AdFailure> failure) {
        Instance().onLoaded(std::move(loaded), failure);
    });
}

void AppOpenAdManager::onLoaded(std::shared_ptr<sdk::FullScreenAd> loaded, const std::optional<sdk::AdFailure>& failure) {
    // Cleared first, because the retry below goes through LoadAd, which refuses while a load is
    // under way.
    loading_ = false;
    if (!loaded) {
        // The unit is named by its tier, never by its id: ids stay out of the logs.
        say(format("Failed to load AOA tier {0} - id: {1}. Reason: {2}",
                   {std::to_string(tierIndex), "AppOpenAdTier" + std::to_string(tierIndex),
                    failure ? failure->message : std::string("no ad")}));
        // A failure at tier 1 makes the index 2 and loads again; a failure at tier 3 makes it 4,
        // which resets it to 1 and stops. The chain therefore ends after the third tier, and the
        // next LoadAd starts from the first.
        if (++tierIndex > 3) {
            tierIndex = 1;
            return;
        }
        return LoadAd();
    }
    dropAd();
    ad = std::move(loaded);
    attachHandlers();
    tierIndex = 1;
    loadTime = utcNow();
    // This comes after loadTime is set, since showing checks the ad's age. The flag is cleared by
    // any successful load, shown or not, so later reloads do not show an ad by themselves.
    if (showShowOpenAdOnOpen && ConfigOpenApp) ShowAdIfAvailable();
    showShowOpenAdOnOpen = false;
}

void AppOpenAdManager::attachHandlers() {
    // The handlers capture the id and not the ad, so the ad's own events do not keep it alive.
    const sdk::AdId id = ad->id();
    sdk::FullScreenAdEvents events;
    events.opened = [id] { Instance().onOpened(id); };
    events.closed = [id] { Instance().onClosed(id); };
    events.showFailed = [id](const sdk::AdFailure& failure) { Instance().onShowFailed(id, failure); };
    events.paid = [id](const sdk::AdValue& value) {
        // onPaid reads from the held ad, so this check is also what keeps it from using a null
        // pointer.
        if (Instance().isCurrent(id)) Instance().onPaid(value);
    };
    events.impression = [] {};
    ad->setEvents(std::move(events));
}

// Age is taken from the wall clock, so time spent in the background counts; an ad exactly
// kAdLifetimeSeconds old has already expired.
bool AppOpenAdManager::IsAdAvailable() const { return ad && utcNow() - loadTime < kAdLifetimeSeconds; }

// ---------------------------------------------------------------- showing

void AppOpenAdManager::ShowAdIfAvailable() {
    if (!AdConstants::shouldDisplayAds()) return;
    const bool available = IsAdAvailable();
    // Either the flag set by the opened event or the ad's own answer is enough to block a second
    // show.
    const bool showing = isShowingAd || (ad && ad->isOnScreen());
    say(std::string("AppOpenAdManager: ad available ") + (available ? "yes" : "no") + ", showing " + (showing ? "yes" : "no"));
    if (!available || showing) {
        if (!available) {
            dropAd();  // an expired ad is replaced, not shown
            LoadAd();
        }
        return;
    }
    engine::KeyValueStore& store = engine::Engine::current().store();
    // Tested only once an ad is ready, so a chance without an ad does not use up the skipped one.
    // The loaded ad is kept for the next chance.
    if (store.getInt(kAppOpenCheckKey, 0) == 0) {
        // The first chance of the first run passes without an ad.
        showShowOpenAdOnOpen = false;
        store.setInt(kAppOpenCheckKey, 1);
        return say("AppOpenAdManager: first app-open chance of this install; no ad shown");
    }
    // Reported before show(), so a show that then fails has been reported as well.
    if (const auto front = TavoAnalysisManager::Instance) front->AdAnalysis(AdController::AdType::OPEN_AD);
    ad->show();
}

void AppOpenAdManager::onOpened(sdk::AdId id) {
    if (!isCurrent(id)) return;
    isShowingAd = true;
    AdConstants::resumeFromAds = true;
}

void AppOpenAdManager::onClosed(sdk::AdId id) {
    if (!isCurrent(id)) return say("AppOpenAdManager: a close for an ad that has ended; nothing changes");
    ad.reset();  // spent; inside its own callback it is forgotten, not destroyed
    isShowingAd = false;
    AdConstants::resumeFromAds = false;
    // The successful load had already put the tier back to 1, so the replacement is sought from
    // the first tier.
    LoadAd();
}

void AppOpenAdManager::onShowFailed(sdk::AdId id, const sdk::AdFailure& failure) {
    if (!isCurrent(id)) return say("AppOpenAdManager: a show failure for an ad that has ended; nothing changes");
    AdConstants::resumeFromAds = false;
    say(format("Failed to present the ad (reason: {0})", {failure.message}));
    // From here the id is no longer current, so a late close event for the same ad cannot start
    // another load.
    ad.reset();
    isShowingAd = false;
    LoadAd();
}

// Needs a held ad, which the paid handler checks before calling. The log line prints the micros
// figure unconverted.
void AppOpenAdManager::onPaid(const sdk::AdValue& value) const {
    if (const auto front = TavoAnalysisManager::Instance)
        front->PaidAdAnalytics(AdController::nameOf(AdController::AdType::OPEN_AD), ad->responseInfo(), value);
    say(format("Received paid event. (currency: {0}, value: {1}", {value.currencyCode, std::to_string(value.valueMicros)}));
}

} // namespace game
