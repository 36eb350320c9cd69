/*
 * Counts play time in one-second steps and, at each enabled mark from 1 to 40 minutes, sends an
 * analytics event and raises the matching static event. One table ties a mark to its switch, its
 * name and its event, and configure, clearEvents and the counting routine all walk it. A switch is
 * read when its mark comes up, so configure must have run by then. Sending also depends on
 * TavoAnalysisManager's sendAnalytics.
 */
#include "monetisation/TavoSessionAnalyticsManager.hpp"

#include <exception>
#include <iterator>

#include "monetisation/AnalyticsEvents.hpp"
#include "monetisation/TavoAnalysisManager.hpp"
#include "platform/engine/Guarded.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Settings.hpp"

namespace game {

namespace {

using M = TavoSessionAnalyticsManager;

// In the order of SessionThreshold; the event is named after its value.
struct PlayTime {
    const char* eventName;
    int minutes;
    const char* switchName;
    // A pointer to member, so the one constant table serves any instance through this->*t.enabled.
    bool M::*enabled;
    engine::Event<>* reached;
};

const std::array<PlayTime, 12> kPlayTimes{{
    {"Session_1_Minutes", 1, "for1minutes", &M::for1minutes, &M::on1minuteMethod},
    {"Session_2_Minutes", 2, "for2minutes", &M::for2minutes, &M::on2minuteMethod},
    {"Session_3_Minutes", 3, "for3minutes", &M::for3minutes, &M::on3minuteMethod},
    {"Session_4_Minutes", 4, "for4minutes", &M::for4minutes, &M::on4minuteMethod},
    {"Session_5_Minutes", 5, "for5minutes", &M::for5minutes, &M::on5minuteMethod},
    {"Session_10_Minutes", 10, "for10minutes", &M::for10minutes, &M::on10minuteMethod},
    {"Session_15_Minutes", 15, "for15minutes", &M::for15minutes, &M::on15minuteMethod},
    {"Session_20_Minutes", 20, "for20minutes", &M::for20minutes, &M::on20minuteMethod},
    {"Session_25_Minutes", 25, "for25minutes", &M::for25minutes, &M::on25minuteMethod},
    {"Session_30_Minutes", 30, "for30minutes", &M::for30minutes, &M::on30minuteMethod},
    {"Session_35_Minutes", 35, "for35minutes", &M::for35minutes, &M::on35minuteMethod},
    {"Session_40_Minutes", 40, "for40minutes", &M::for40minutes, &M::on40minuteMethod},
}};

// Checks only the number of rows; their order and minutes have to be kept right by hand.
static_assert(std::size(kPlayTimes) == static_cast<std::size_t>(M::SessionThreshold::Session_40_Minutes) + 1);

// 2400, the second of the last mark. A later mark in the table needs a higher limit, or the loop
// ends before it.
constexpr int kLastSecond = 40 * 60;

} // namespace

void TavoSessionAnalyticsManager::configure(const engine::Settings& settings) {
    for (const PlayTime& t : kPlayTimes) {
        const std::string path = std::string("analytics.session.") + t.switchName;
        // The current value is the fallback, so a switch missing from the settings stays as it
        // was.
        engine::guarded("TavoSessionAnalyticsManager", [&] { this->*t.enabled = settings.flagOr(path, this->*t.enabled); });
    }
}

void TavoSessionAnalyticsManager::SendAnalytics(const std::string& eventName) {
    const auto manager = TavoAnalysisManager::Instance;
    if (!manager || !manager->sendAnalytics) return;
    try {
        AnalyticsEvents::send(eventName, AnalyticsGate::Always);
    } catch (const std::exception& e) {
        engine::Log::error("Error in TavoSessionAnalyticsManager.SendAnalytics: " + std::string(e.what()));
    }
}

void TavoSessionAnalyticsManager::clearEvents() {
    // The events are static and shared by all instances, so this drops every handler, whoever
    // subscribed it.
    for (const PlayTime& t : kPlayTimes) t.reached->clear();
}

void TavoSessionAnalyticsManager::onWake() { Instance = selfAs<TavoSessionAnalyticsManager>(); }

void TavoSessionAnalyticsManager::onFirstFrame() { startRoutine(countPlayTime(), "TavoSessionAnalyticsManager.count"); }

engine::Routine TavoSessionAnalyticsManager::countPlayTime() {
    co_await engine::realSeconds(0.5);
    currentMinutes = 0;
    // Without the analytics manager by now there is nobody to report to in this run.
    if (!TavoAnalysisManager::Instance) co_return;
    // One step per completed second: a stretch in the background counts once, as one wait.
    for (int counter = 0; counter <= kLastSecond; ++counter) {
        co_await engine::realSeconds(1.0);
        for (const PlayTime& t : kPlayTimes) {
            // The counter is compared after the wait and starts at 0, so the 1-minute mark (60)
            // comes after 61 waits, about 61.5 s with the initial half second.
            if (t.minutes * 60 != counter || !(this->*t.enabled)) continue;
            SendAnalytics(t.eventName);
            currentMinutes = t.minutes;
            // Raised even when SendAnalytics held the event back. currentMinutes is set first, so
            // a handler can read the mark just reached.
            t.reached->raise();
        }
    }
}

} // namespace game
