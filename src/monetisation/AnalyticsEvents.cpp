/*
 * Maps ad kinds to event names and passes events to the analytics suite. Both send overloads end
 * in the one that takes a text name: it checks the gate, then that the SDKs exist, and only then
 * calls the suite under a guard. The live-ops functions send nothing themselves; they only tell
 * whether that service has started and hand it out.
 */
#include "monetisation/AnalyticsEvents.hpp"

#include <array>
#include <exception>

#include "monetisation/TavoAnalysisManager.hpp"
#include "platform/engine/Guarded.hpp"
#include "platform/engine/Log.hpp"
#include "platform/sdk/Sdks.hpp"

namespace game {

namespace {

// The position is the number of the AdType value, so reordering entries would send wrong names
// without any error.
constexpr std::array<const char*, 10> kFullScreenAdEvents{
    "ad_static",           "ad_interstitial",           "ad_rewarded",
    "ad_interstitial_rewarded", "ad_app_open",          "ad_second_interstitial",
    "ad_adnetwork_interstitial", "ad_adnetwork_interstitial_rewarded", "ad_adnetwork_static",
    "ad_adnetwork_rewarded",
};

// Indexed by the BannerAdTypes number; the null at position 3 keeps the second network's banner
// names at 4 to 6.
constexpr std::array<const char*, 7> kBannerAdEvents{
    "ad_banner", "ad_adaptive_banner", "ad_native", nullptr,
    "ad_adnetwork_banner", "ad_adnetwork_mrec", "ad_adnetwork_adaptive_banner",
};

template <std::size_t N>
const char* entry(const std::array<const char*, N>& table, int index) {
    // The negative test comes first because the cast would turn -1 into a huge unsigned number.
    if (index < 0 || static_cast<std::size_t>(index) >= N) return nullptr;
    return table[static_cast<std::size_t>(index)];
}

bool suiteReady() {
    // A missing manager counts as not ready, so WhileReady events are dropped until one exists and
    // has sendAnalytics set.
    const auto manager = TavoAnalysisManager::Instance;
    return manager && manager->sendAnalytics;
}

} // namespace

std::string AnalyticsEvents::sessionMinutesEvent(int minutes) { return "Session_" + std::to_string(minutes) + "_Minutes"; }

const char* AnalyticsEvents::adEventOf(AdController::AdType type) {
    return entry(kFullScreenAdEvents, static_cast<int>(type));
}

const char* AnalyticsEvents::adEventOf(AdController::BannerAdTypes type) {
    return entry(kBannerAdEvents, static_cast<int>(type));
}

bool AnalyticsEvents::send(const AnalyticsEvent& event, const Params& params) {
    return send(std::string(event.name), event.gate, params);
}

bool AnalyticsEvents::send(const std::string& name, AnalyticsGate gate, const Params& params) {
    // An Always event skips this test but still needs the SDKs below.
    if (gate == AnalyticsGate::WhileReady && !suiteReady()) {
        engine::Log::debug("analytics: \"" + name + "\" dropped: the analytics suite is not ready");
        return false;
    }
    if (!sdk::Sdks::exists()) {
        engine::Log::warning("analytics: \"" + name + "\" not sent: no analytics suite in this run");
        return false;
    }
    return engine::guarded("analytics: logEvent \"" + name + "\"",
                           [&] { sdk::Sdks::current().analytics().logEvent(name, params); });
}

sdk::LiveOpsAnalytics* AnalyticsEvents::startedLiveOps(std::string_view who) {
    if (sdk::Sdks::exists()) {
        sdk::LiveOpsAnalytics& liveOps = sdk::Sdks::current().liveOps();
        if (liveOps.isInitialised()) return &liveOps;
    }
    engine::Log::info(std::string(who) + ": live-ops analytics not initialised; nothing sent");
    return nullptr;
}

bool AnalyticsEvents::liveOpsStarted() { return sdk::Sdks::exists() && sdk::Sdks::current().liveOps().isInitialised(); }

} // namespace game
