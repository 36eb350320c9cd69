/*
 * Keeps a wake count, the date of the first start and a day count in the key-value store, and
 * sends events to the live-ops service. Waking claims the shared instance, raises the wake count
 * and may start the service; the first frame of the claiming copy then starts a delayed day
 * report. Every send first asks for the started service and is dropped when there is none.
 */
#include "monetisation/LiveOpsAnalyticsManager.hpp"

#include "monetisation/AnalyticsEvents.hpp"
#include "platform/engine/CalendarTime.hpp"
#include "platform/engine/Culture.hpp"
#include "platform/engine/Device.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Guarded.hpp"
#include "platform/engine/KeyValueStore.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Object.hpp"
#include "platform/sdk/Sdks.hpp"

namespace game {

namespace {

// 86400: a day here is 24 elapsed hours, not a change of calendar date.
constexpr std::int64_t kSecondsPerDay = 24 * 60 * 60;

engine::KeyValueStore& store() { return engine::Engine::current().store(); }

} // namespace

// The count goes up on wake, so it is 1 after the first wake and this holds, and 2 after the
// second and it no longer does. A missing count reads as 0, which also passes as the first
// session.
bool LiveOpsAnalyticsManager::isFirstSession() { return store().getInt(LiveOpsConstantKey, 0) < 2; }

void LiveOpsAnalyticsManager::updateLiveOpsConstant() {
    store().setInt(LiveOpsConstantKey, store().getInt(LiveOpsConstantKey, 0) + 1);
    store().flush();
}

// The invariant culture keeps the text independent of the phone's language; parseStoredDate must
// read with the same culture, or stored dates would be lost after a language change.
std::string LiveOpsAnalyticsManager::formatStoredDate(std::int64_t localSeconds) {
    return engine::Culture::invariant().formatDateTime(engine::CalendarTime::fromSeconds(localSeconds));
}

// Returns nothing both for text that does not parse and for a parsed date that is not valid, so
// callers have one case to handle.
std::optional<std::int64_t> LiveOpsAnalyticsManager::parseStoredDate(const std::string& text) {
    const auto parsed = engine::Culture::invariant().parseDateTime(text);
    if (!parsed || !parsed->valid()) return std::nullopt;
    return parsed->toSeconds();
}

void LiveOpsAnalyticsManager::onWake() {
    const auto self = selfAs<LiveOpsAnalyticsManager>();
    // destroy() does not leave this method. The later comparisons with instance stop a second copy
    // from being kept across scenes and from starting its own day report.
    if (instance && instance != self) object().destroy();
    else instance = self;
    updateLiveOpsConstant();
    if (shouldDoInitilization) {
        if (sdk::Sdks::exists()) sdk::Sdks::current().liveOps().initialise();
        else engine::Log::error("LiveOpsAnalyticsManager: no live-ops service in this run");
    }
    if (dontDestroyOnLoad && instance == self) engine().keepAcrossScenes(objectHandle());
}

void LiveOpsAnalyticsManager::onFirstFrame() {
    if (instance != selfAs<LiveOpsAnalyticsManager>()) return;  // a second copy on its way out
    startRoutine(daysAfterStart(), "LiveOpsAnalyticsManager.daysAnalysis");
}

engine::Routine LiveOpsAnalyticsManager::daysAfterStart() {
    co_await engine::seconds(kDaysAnalysisDelaySeconds);
    // The flag is read after the delay, so a change made during those seconds still counts.
    if (shouldSendDaysAnalysis) daysAnalysis();
}

void LiveOpsAnalyticsManager::daysAnalysis() {
    const std::int64_t now = engine::Device::current().wallClock().localNow().toSeconds();
    std::optional<std::int64_t> firstOpen;
    if (store().has(FirstOpenKey)) {
        const std::string stored = store().getString(FirstOpenKey, "");
        // An unreadable date leaves firstOpen empty, the same as no date at all, so the branch
        // below replaces it with the current time.
        firstOpen = parseStoredDate(stored);
        if (!firstOpen)
            engine::Log::error("LiveOpsAnalyticsManager.daysAnalysis: \"FirstOpenDate\" holds '" + stored +
                               "', not a date; the day count starts again today");
    }
    if (firstOpen) {
        // Whole days by integer division: a first start on Monday at 23:00 seen on Wednesday at
        // 01:00 is 26 hours, 93600 / 86400 = 1. Division rounds toward zero, so a clock put back
        // by one hour gives 0 and no warning; the warning needs a full day or more.
        std::int64_t days = (now - *firstOpen) / kSecondsPerDay;
        // A phone whose clock was put back must not report day -3.
        if (days < 0) {
            engine::Log::warning("LiveOpsAnalyticsManager.daysAnalysis: the first start lies in the future; day 0");
            days = 0;
        }
        store().setInt(DayCountKey, static_cast<int>(days));
    } else {
        // Both sides of the subtraction are local time: the date is written from the same clock
        // reading that later starts are compared with.
        store().setString(FirstOpenKey, formatStoredDate(now));
        store().setInt(DayCountKey, 0);
        // Flushed at once because every later day count is derived from this date; the count
        // itself can be worked out again.
        store().flush();
    }
    const int dayCount = store().getInt(DayCountKey, 0);
    // The count is stored before the service is asked for, so it stays current even when no event
    // can be sent.
    if (auto* liveOps = AnalyticsEvents::startedLiveOps("LiveOpsAnalyticsManager.daysAnalysis"))
        engine::guarded("LiveOpsAnalyticsManager.daysAnalysis", [&] {
            liveOps->customEvent(AnalyticsEvents::Days, AnalyticsEvents::DayPrefix + std::to_string(dayCount));
        });
}

void LiveOpsAnalyticsManager::onApplicationPause(bool paused) {
    // Only the return from a pause is reported; going into the background sends nothing.
    if (paused) return;
    if (auto* liveOps = AnalyticsEvents::startedLiveOps("LiveOpsAnalyticsManager.user_foreground"))
        engine::guarded("LiveOpsAnalyticsManager.user_foreground",
                        [&] { liveOps->customEvent(AnalyticsEvents::user_foreground); });
}

void LiveOpsAnalyticsManager::onInappEvent(const std::string& currency, float amount, const std::string& itemName,
                                           const std::string& category) {
    if (auto* liveOps = AnalyticsEvents::startedLiveOps("LiveOpsAnalyticsManager.onInappEvent"))
        engine::guarded("LiveOpsAnalyticsManager.onInappEvent",
                        [&] { liveOps->purchaseEvent(currency, amount, itemName, category, kStoreName); });
}

void LiveOpsAnalyticsManager::adAnalysis(sdk::LiveOpsAdKind kind, const std::string& placement, const std::string& adId,
                                         const std::string& mediationName) {
    // An empty placement is sent as "Not_set", the same value the default argument gives.
    if (auto* liveOps = AnalyticsEvents::startedLiveOps("LiveOpsAnalyticsManager.adAnalysis"))
        engine::guarded("LiveOpsAnalyticsManager.adAnalysis",
                        [&] { liveOps->adEvent(kind, placement.empty() ? "Not_set" : placement, adId, mediationName); });
}

void LiveOpsAnalyticsManager::levelAnalytics(sdk::LiveOpsProgress state, int level, const std::string& episode) {
    if (auto* liveOps = AnalyticsEvents::startedLiveOps("LiveOpsAnalyticsManager.levelAnalytics"))
        engine::guarded("LiveOpsAnalyticsManager.levelAnalytics",
                        [&] { liveOps->progressionEvent(state, level, episode); });
}

void LiveOpsAnalyticsManager::firstJourneyAnalytics(const std::string& state) {
    // Steps after the first session are dropped before the service is even looked up.
    if (!isFirstSession()) return;
    if (auto* liveOps = AnalyticsEvents::startedLiveOps("LiveOpsAnalyticsManager.firstJourneyAnalytics"))
        engine::guarded("LiveOpsAnalyticsManager.firstJourneyAnalytics", [&] { liveOps->customEvent(state); });
}

} // namespace game
