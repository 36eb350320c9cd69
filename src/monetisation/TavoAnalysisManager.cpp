/*
 * Starts the analytics suite, copies fetched remote values into typed entries and reports ad
 * revenue. The first component to wake claims Instance, loads the entries and ties
 * FetchRemoteConfig to OnCloudInitialized, so a finished start-up attempt, good or bad, leads on
 * to a fetch. The suite answers through callbacks that hold only a weak pointer, and retries are
 * planned with callLater under an operation's name. sendAnalytics, set once the dependencies are
 * available, gates the ad-show events and both revenue paths. The second network's revenue gathers
 * in the key-value store until the sum is large enough for an event.
 */
#include "monetisation/TavoAnalysisManager.hpp"

#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <exception>
#include <limits>
#include <memory>
#include <optional>
#include <utility>

#include <nlohmann/json.hpp>

#include "monetisation/AdConstants.hpp"
#include "monetisation/AnalyticsEvents.hpp"
#include "platform/engine/Culture.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Guarded.hpp"
#include "platform/engine/KeyValueStore.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Settings.hpp"
#include "platform/sdk/Sdks.hpp"

namespace game {

namespace {

using Entry = TavoAnalysisManager::RemoteConfigData;

// A word's index is cast straight to DataType, so this order must follow the enum: "BOOLEAN" sits
// at 2 and becomes BOOLEAN = 2.
constexpr std::array<const char*, 4> kDataTypeNames{"NUMBER", "STRING", "BOOLEAN", "JSON"};
// Shared by the start-up retry and the fetch retry. The log line in finishCloudStart spells out
// its 10 s separately, so change both together.
constexpr float kRetrySeconds = 10.f;

// The match is exact and case-sensitive: "number" gives nullopt, and the caller then skips the
// entry.
std::optional<Entry::DataType> dataTypeNamed(const std::string& word) {
    for (std::size_t i = 0; i < kDataTypeNames.size(); ++i)
        if (word == kDataTypeNames[i]) return static_cast<Entry::DataType>(i);
    return std::nullopt;
}

// We pass on what the player answered and never answer for them: without a "yes" on the
// consent form, every kind of consent goes to the suite as denied.
std::vector<std::pair<sdk::ConsentType, sdk::ConsentState>> playersConsent(sdk::Sdks& sdks) {
    const bool given = sdks.consent().status() == sdk::ConsentStatus::Given;
    const auto state = given ? sdk::ConsentState::Granted : sdk::ConsentState::Denied;
    return {{sdk::ConsentType::AdUserData, state},
            {sdk::ConsentType::AnalyticsStorage, state},
            {sdk::ConsentType::AdPersonalization, state},
            {sdk::ConsentType::AdStorage, state}};
}

// "OPEN_AD" is stored under "tROASOPEN_AD". A changed prefix would leave the sums already saved on
// players' devices unread.
std::string adValueKey(const std::string& kindName) { return "tROAS" + kindName; }

// Compared with the running sum of a kind, not with one impression: at 0.004 each, two impressions
// make 0.008 and wait, and the third makes 0.012 and is reported.
constexpr double kReportAtSum = 0.01;

// The names the revenue reports give our mediation platform and the second network's SDK.
std::string revenueName(const char* field, const char* fallback) {
    return engine::Engine::current().settings().textOr(std::string("analytics.revenue.") + field, fallback);
}

// Micro units in single precision, read back as the shortest decimal that float holds: 4000 is 0.004.
double currencyUnits(std::int64_t micros) {
    // Widening the float directly would carry its rounding error into the double, about
    // 0.00400000019 for 4000 micros. The detour through the shortest text gives the double nearest
    // to 0.004 instead.
    const float units = static_cast<float>(micros) / 1000000.f;
    char text[32];
    const auto [end, error] = std::to_chars(text, text + sizeof text, units);
    double value = 0;
    std::from_chars(text, end, value);
    return error == std::errc() ? value : static_cast<double>(units);
}

std::string lowered(std::string text) {
    // The cast to unsigned char matters because std::tolower is undefined for negative values,
    // which bytes outside ASCII can be where char is signed.
    for (char& ch : text) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return text;
}

// A remote value read strictly as its entry's type; false when it cannot be.
bool storeRemoteValue(Entry& entry, const sdk::RemoteValue& value) {
    const std::string& text = value.asText();
    // Each case writes only the field of its own type, and only after its checks, so a false
    // result leaves the entry as it was.
    switch (entry.type) {
    case Entry::DataType::NUMBER: {
        double number = 0;
        const auto [at, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        // Comparing `at` with the end refuses trailing text such as "12abc". The limits lie one
        // beyond the int range and are themselves excluded, so whatever truncates to a valid int
        // passes: 2147483647.9 becomes 2147483647, while 2147483648 is refused. Without this check
        // the cast below would be undefined for large values.
        if (text.empty() || error != std::errc() || at != text.data() + text.size() || !std::isfinite(number) ||
            number <= std::numeric_limits<int>::min() - 1.0 || number >= std::numeric_limits<int>::max() + 1.0)
            return false;
        // Truncation goes toward zero: 2.9 becomes 2 and -2.9 becomes -2.
        entry.DefaultValue_Number = static_cast<int>(number);  // truncates, as the dashboards expect
        return true;
    }
    case Entry::DataType::STRING: entry.DefaultValue_String = text; return true;
    case Entry::DataType::BOOLEAN: {
        // Case is ignored but spaces are not: "Yes" is true, while " yes" is in neither list and
        // is refused.
        const std::string word = lowered(text);
        if (word == "true" || word == "1" || word == "yes" || word == "on") entry.DefaultValue_Boolean = true;
        else if (word == "false" || word == "0" || word == "no" || word == "off") entry.DefaultValue_Boolean = false;
        else return false;
        return true;
    }
    case Entry::DataType::JSON:
        // Only the syntax is checked, so a bare 5 passes as well as an object. The text is kept as
        // it arrived, and whoever uses it has to parse it.
        if (!nlohmann::json::accept(text)) return false;
        entry.DefaultValue_Json = text;
        return true;
    }
    // Reached only when the type holds a number outside the enum, since every case above returns.
    return false;
}

// Plain invariant decimals only: no group separators, so "0,004" left by a comma-decimal phone is
// unreadable rather than four dollars.
std::optional<double> parseStoredSum(const std::string& text) {
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    // In "0,004" from_chars reads 0 and stops at the comma, so it is the comparison with the end
    // that refuses it. The isfinite test is needed because from_chars also accepts "inf" and
    // "nan".
    if (text.empty() || error != std::errc() || at != end || !std::isfinite(value) || value < 0) return std::nullopt;
    return value;
}

} // namespace

engine::Handle<TavoAnalysisManager> TavoAnalysisManager::instance() {
    if (!Instance)
        engine::Log::error("TavoAnalysisManager instance is null. Make sure the instance is initialized before accessing it.");
    // An empty handle is returned as it is after the error line, so callers still have to check
    // it.
    return Instance;
}

// These names are what callLater uses for the retries, so they must match the strings in
// finishCloudStart and onFetchEnded, and the one FetchRemoteConfig passes to isCallPending.
void TavoAnalysisManager::declareOperations(engine::Operations<TavoAnalysisManager>& ops) {
    ops.add("cloudAnalysis", &TavoAnalysisManager::cloudAnalysis);
    ops.add("FetchRemoteConfig", &TavoAnalysisManager::FetchRemoteConfig);
}

bool TavoAnalysisManager::remoteFlag(std::size_t position, bool fallback) {
    const auto manager = Instance;
    if (!manager || position >= manager->remote_Data.size()) {
        engine::Log::warning("TavoAnalysisManager.remote_Data: no entry " + std::to_string(position) +
                             "; the default " + (fallback ? "true" : "false") + " is used");
        return fallback;
    }
    // The entry's type is not looked at: only a BOOLEAN entry gets this field from the settings or
    // from a fetch.
    return manager->remote_Data[position].DefaultValue_Boolean;
}

std::vector<TavoAnalysisManager::RemoteConfigData> TavoAnalysisManager::configuredRemoteData(
    const engine::Settings& settings) {
    static constexpr const char* kPath = "analytics.remoteData";
    std::vector<RemoteConfigData> out;
    if (!settings.has(kPath)) {
        engine::Log::error(std::string("TavoAnalysisManager: the settings have no ") + kPath +
                           "; the remote-config entries stay empty");
        return out;
    }
    std::vector<engine::Settings> entries;
    try {
        // This has its own try because a list that cannot be read at all ends the load, while a
        // bad record in the loop below costs only itself.
        entries = settings.objects(kPath);
    } catch (const std::exception& e) {
        engine::Log::error(std::string("TavoAnalysisManager: ") + e.what() + "; the remote-config entries stay empty");
        return out;
    }
    if (entries.empty()) engine::Log::error(std::string("TavoAnalysisManager: ") + kPath + " has no entries");
    // A remote number is an int in the game.
    constexpr engine::SettingsRange<std::int64_t> kNumber{std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
    for (const engine::Settings& record : entries) {
        try {
            // Filled as a local and appended last, so an exception halfway drops the whole record
            // and no half-read entry reaches the list.
            RemoteConfigData entry;
            entry.name = record.text("name");
            const std::string word = record.text("type");
            const auto type = dataTypeNamed(word);
            if (!type) {
                engine::Log::error("TavoAnalysisManager: " + record.path("type") + " '" + word +
                                   "' is none of NUMBER, STRING, BOOLEAN, JSON; entry skipped");
                continue;
            }
            entry.type = *type;
            // Only the default of the entry's own type is read; the other three fields keep their
            // initial values.
            switch (entry.type) {
            case RemoteConfigData::DataType::NUMBER:
                entry.DefaultValue_Number = static_cast<int>(record.integer("default", kNumber));
                break;
            case RemoteConfigData::DataType::STRING: entry.DefaultValue_String = record.text("default"); break;
            case RemoteConfigData::DataType::BOOLEAN: entry.DefaultValue_Boolean = record.flag("default"); break;
            case RemoteConfigData::DataType::JSON: entry.DefaultValue_Json = record.text("default"); break;
            }
            // Optional. The names are merely stored here; subscribeConfiguredListeners turns them
            // into handlers and reports unknown ones.
            if (record.has("onFetched")) entry.listeners = record.texts("onFetched");
            // remoteFlag finds entries by their place in this list, so the order of the records in
            // the settings carries meaning.
            out.push_back(std::move(entry));
        } catch (const std::exception& e) {
            engine::Log::error(std::string("TavoAnalysisManager: remote-config entry skipped: ") + e.what());
        }
    }
    return out;
}

void TavoAnalysisManager::onWake() {
    // A later copy destroys its object and leaves before it loads or subscribes anything, so the
    // first component's entries and handlers stay in use.
    if (Instance && Instance != selfAs<TavoAnalysisManager>()) {
        object().destroy();
        return;
    }
    Instance = selfAs<TavoAnalysisManager>();
    // Entries already in place win over the settings. They must exist before the next call, which
    // walks them to attach their handlers.
    if (remote_Data.empty()) remote_Data = configuredRemoteData(engine().settings());
    subscribeConfiguredListeners();
    // Subscribed here, ahead of onFirstFrame, because cloudAnalysis can raise the event before it
    // returns, for example when there is no suite.
    OnCloudInitialized.subscribe(*this, &TavoAnalysisManager::FetchRemoteConfig);
}

void TavoAnalysisManager::subscribeConfiguredListeners() {
    using Handler = void (TavoAnalysisManager::*)(RemoteConfigData&);
    // The settings can name only the handlers listed here; a new one needs its own line, or its
    // name is logged as unknown.
    const auto handlerNamed = [](const std::string& name) -> Handler {
        if (name == "OnFetchAdsSettings") return &TavoAnalysisManager::OnFetchAdsSettings;
        if (name == "OnFetchLowEndDevicesSettings") return &TavoAnalysisManager::OnFetchLowEndDevicesSettings;
        return nullptr;
    };
    for (RemoteConfigData& entry : remote_Data) {
        for (const std::string& name : entry.listeners) {
            if (const Handler handler = handlerNamed(name)) entry.onFetched.subscribe(*this, handler);
            else engine::Log::error("TavoAnalysisManager: remote-config entry " + entry.name + " names no handler '" + name +
                                    "'; nobody hears its fetch");
        }
    }
}

// Prints DefaultValue_Json, which a fetch fills only for JSON entries, so it belongs on an entry
// of that type.
void TavoAnalysisManager::OnFetchAdsSettings(RemoteConfigData& entry) {
    engine::Log::info(AdConstants::Colorize("Ads settings: " + entry.DefaultValue_Json, "green", false));
}

void TavoAnalysisManager::OnFetchLowEndDevicesSettings(RemoteConfigData& entry) {
    engine::Log::info(AdConstants::Colorize("Low-end device settings: " + entry.DefaultValue_Json, "green", false));
}

void TavoAnalysisManager::onApplicationPause(bool paused) {
    // The mediation SDK hears of both pausing and resuming; the exists() test covers runs that
    // have no SDKs.
    if (sdk::Sdks::exists()) sdk::Sdks::current().mediation().setApplicationPaused(paused);
}

void TavoAnalysisManager::FetchRemoteConfig() {
    // The retry is called by name; inside it, it is no longer pending.
    if (fetchRunning_ || isCallPending("FetchRemoteConfig")) {
        engine::Log::info("TavoAnalysisManager.FetchRemoteConfig: a fetch is under way or waits for its retry");
        return;
    }
    try {
        // Tested before the flag is set: no callback would follow to clear it, and every later
        // fetch would be turned away.
        if (!sdk::Sdks::exists()) return engine::Log::error("TavoAnalysisManager.FetchRemoteConfig: no analytics suite in this run");
        // Set before the request, so that a callback arriving while fetch is still running finds
        // the flag set and its reset is not overwritten.
        fetchRunning_ = true;
        // The request may outlive this component, so the callback holds no owning pointer and does
        // nothing once the component is gone.
        std::weak_ptr<TavoAnalysisManager> weak = selfAs<TavoAnalysisManager>().shared();
        sdk::Sdks::current().analytics().remoteConfig().fetch(0, [weak](sdk::TaskOutcome outcome) {
            const auto self = weak.lock();
            if (self && self->isAlive()) self->onFetchEnded(outcome);
        });
    } catch (const std::exception& e) {
        // Clears the flag for a request that threw, as otherwise all later calls would stop at the
        // check above.
        fetchRunning_ = false;
        engine::Log::error(std::string("TavoAnalysisManager.FetchRemoteConfig: ") + e.what());
    }
}

void TavoAnalysisManager::onFetchEnded(sdk::TaskOutcome outcome) {
    // Cleared before anything that can throw or call listeners, so that neither can leave the
    // fetch marked as running.
    fetchRunning_ = false;
    try {
        // The outcome is only logged. What happens next depends on lastFetchStatus below.
        switch (outcome) {
        case sdk::TaskOutcome::Cancelled: engine::Log::info("Fetch canceled."); break;
        case sdk::TaskOutcome::Faulted: engine::Log::info("Fetch encountered an error."); break;
        case sdk::TaskOutcome::Completed: engine::Log::info("Fetch completed successfully!"); break;
        }
        sdk::RemoteConfig& remote = sdk::Sdks::current().analytics().remoteConfig();
        const sdk::FetchInfo info = remote.info();
        switch (info.lastFetchStatus) {
        case sdk::FetchStatus::Success:
            remote.activate([fetchTime = info.fetchTime](bool) {
                engine::Log::info("Remote data loaded and ready (last fetch time " + std::to_string(fetchTime) + ").");
            });
            copyRemoteValues(remote.allValues());
            // Raised after the copy, so listeners already find the new values in remote_Data.
            OnRemoteConfigInitialized.raise();
            break;
        case sdk::FetchStatus::Failure:
            engine::Log::info(AdConstants::Colorize("TavoAnalysisManager: the fetch failed; the local values stay active", "red", false));
            // A failure is announced too, so listeners can go on with the local values. Each
            // failed retry raises it again, so a handler must cope with repeated calls.
            OnRemoteConfigInitialized.raise();
            if (info.failureReason == sdk::FetchFailureReason::Throttled)
                engine::Log::info("Fetch throttled until " + std::to_string(info.throttledUntil));
            else if (info.failureReason == sdk::FetchFailureReason::Error)
                engine::Log::info("Fetch failed for unknown reason");
            // The delay starts now, and until it ends isCallPending makes other calls to
            // FetchRemoteConfig return early.
            callLater("FetchRemoteConfig", kRetrySeconds);
            break;
        case sdk::FetchStatus::Pending:
        case sdk::FetchStatus::NoFetchYet: engine::Log::info("Latest Fetch call still pending."); break;
        }
    } catch (const std::exception& e) {
        engine::Log::error(std::string("TavoAnalysisManager.FetchRemoteConfig: ") + e.what());
    }
}

// A value that cannot be read as its entry's type is skipped, and the others still arrive.
void TavoAnalysisManager::copyRemoteValues(const sdk::RemoteValues& values) {
    for (const auto& [key, value] : values) {
        if (key.empty()) continue;  // it would match every entry
        for (RemoteConfigData& entry : remote_Data) {
            // An entry matches when its name contains the key, so one value can reach several
            // entries: key "ads" would fill both "ads_settings" and "loading_ads".
            if (entry.name.find(key) == std::string::npos) continue;
            if (!storeRemoteValue(entry, value)) {
                engine::Log::error("TavoAnalysisManager: remote value '" + key + "' = '" + value.asText() + "' does not fit " +
                                   entry.name + "; its local value stays");
                continue;
            }
            // Raised per entry and only after a successful store, so a listener never hears of a
            // refused value.
            entry.onFetched.raise(entry);
        }
    }
    // The controller gets the complete set of values, including keys that matched no entry here.
    if (AdController::instance)
        engine::guarded("AdController.OnRemoteConfigCompleteFetching",
                        [&] { AdController::instance->OnRemoteConfigCompleteFetching(values); });
    engine::Log::info(AdConstants::Colorize("TavoAnalysisManager: remote values fetched", "green", false));
}

void TavoAnalysisManager::onFirstFrame() {
    if (Instance != selfAs<TavoAnalysisManager>()) return;  // a second copy on its way out
    cloudAnalysis();
}

void TavoAnalysisManager::cloudAnalysis() {
    try {
        if (!sdk::Sdks::exists()) {
            engine::Log::error("TavoAnalysisManager.cloudAnalysis: no analytics suite in this run; analytics stays off");
            // Raised even without a suite, so whoever waits for the end of the start-up is not
            // left hanging.
            OnCloudInitialized.raise();
            return;
        }
        sdk::Sdks& sdks = sdk::Sdks::current();
        // Consent goes in before the dependency check, and so before sendAnalytics can open the
        // gate. Each retry reads it again and picks up an answer given in the meantime.
        sdks.analytics().setConsent(playersConsent(sdks));
        engine::Log::info("Checking Dependencies");
        std::weak_ptr<TavoAnalysisManager> weak = selfAs<TavoAnalysisManager>().shared();
        sdks.analytics().checkDependencies([weak](sdk::DependencyStatus status) {
            const auto self = weak.lock();
            // Any status other than Available counts as not ready and leads to a retry.
            if (self && self->isAlive()) self->finishCloudStart(status == sdk::DependencyStatus::Available);
        });
    } catch (const std::exception& e) {
        engine::Log::error(std::string("TavoAnalysisManager.cloudAnalysis: ") + e.what());
        OnCloudInitialized.raise();
    }
}

void TavoAnalysisManager::finishCloudStart(bool available) {
    try {
        sdk::Sdks::current().analytics().setCrashCollectionEnabled(true);
        if (!available) {
            engine::Log::error("TavoAnalysisManager: could not start the analytics suite; trying again in 10 s");
            // The retry runs the whole of cloudAnalysis again and comes back here, so
            // OnCloudInitialized is raised once more for each attempt.
            callLater("cloudAnalysis", kRetrySeconds);
        } else {
            // Set before the raise at the end, so handlers of OnCloudInitialized already find the
            // gate open.
            sendAnalytics = true;
            engine::Log::info(AdConstants::Colorize("TavoAnalysisManager: analytics suite ready", "green", true));
        }
    } catch (const std::exception& e) {
        engine::Log::error(std::string("TavoAnalysisManager.cloudAnalysis: ") + e.what());
    }
    // Outside the try, so it is reached after success, after a planned retry and after an
    // exception alike.
    OnCloudInitialized.raise();
}

void TavoAnalysisManager::AdAnalysis(AdController::AdType type) {
    // A type without an event has a null name and sends nothing. The explicit std::string selects
    // the overload that checks sendAnalytics.
    if (const char* name = AnalyticsEvents::adEventOf(type)) AdAnalysis(std::string(name));
}

void TavoAnalysisManager::AdAnalysis(AdController::BannerAdTypes type) {
    if (const char* name = AnalyticsEvents::adEventOf(type)) AdAnalysis(std::string(name));
}

void TavoAnalysisManager::AdAnalysis(const std::string& eventName) {
    if (!sendAnalytics) return;
    AnalyticsEvents::send(eventName, AnalyticsGate::Always);  // logs what goes wrong itself
}

// The parameter order is the dashboards' own ("ad_unit_name" carries the ad format); kept as they read it.
void TavoAnalysisManager::PaidAdAnalytics(const sdk::ImpressionData& impression) {
    try {
        // Logged before the gate, so the impression shows in the log even while analytics is off.
        engine::Log::info(AdConstants::Colorize("Paid ad: " + impression.adFormat + " " + impression.instanceName, "green", false));
        if (!sendAnalytics) return;
        const std::string platform = revenueName("mediationPlatform", "mediation");
        using E = AnalyticsEvents;
        E::send(E::ad_impression, {{E::ad_platform, platform},
                                   {E::ad_source, impression.networkName},
                                   {E::ad_unit_name, impression.adFormat},
                                   {E::ad_format, impression.instanceName},
                                   {E::currency, std::string("USD")},
                                   {E::value, impression.revenueUsd}});
        // Sent for each impression with no threshold, since revenueUsd is already in whole dollars
        // and needs no conversion from micros.
        sdk::Sdks::current().attribution().trackAdRevenue(
            {impression.networkName, platform, "USD", impression.revenueUsd,
             {{"ad_unit", impression.adFormat}, {"ad_type", impression.instanceName}}});
    } catch (const std::exception& e) {
        engine::Log::error(std::string("TavoAnalysisManager.PaidAdAnalytics: ") + e.what());
    }
}

void TavoAnalysisManager::PaidAdAnalytics(std::string_view kindName, const sdk::AdResponseInfo& response,
                                          const sdk::AdValue& value) {
    // Made outside the try because the catch block needs it too; it also serves as the store key.
    const std::string kind(kindName);
    try {
        engine::Log::info(AdConstants::Colorize("Paid ad: " + kind, "green", false));
        // While the gate is closed the impression is neither sent to attribution nor added to the
        // stored sum.
        if (!sendAnalytics) return;
        const double revenue = currencyUnits(value.valueMicros);
        // Each impression reaches attribution as it comes, so none is lost below the sum's threshold.
        sdk::Sdks::current().attribution().trackAdRevenue(
            {response.adapterClassName, revenueName("adNetworkSdk", "adnetwork"), value.currencyCode, revenue,
             {{"ad_unit", response.adSourceInstanceName}, {"ad_type", kind}}});
        const double sum = readAdSum(kind) + revenue;
        // Below the threshold only the new sum is saved. With "0.008" stored, 4000 micros bring it
        // to 0.012, which passes on to the event.
        if (sum < kReportAtSum) return writeAdSum(kind, sum);
        using E = AnalyticsEvents;
        // The value covers all impressions since the last report, while currency, precision and
        // network come from the one that crossed the threshold.
        E::send(E::ad_impression, {{E::value, sum},
                                   {E::currency, value.currencyCode},
                                   {E::precision, std::string(sdk::precisionName(value.precision))},
                                   {E::network, response.adapterClassName}});
        // Reset only after the event went out; an exception on the way leaves the earlier stored
        // sum in place.
        setAdValue(kind, "0");
    } catch (const std::exception& e) {
        engine::Log::error(std::string("TavoAnalysisManager.PaidAdAnalytics(" + kind + "): ") + e.what());
    }
}

std::string TavoAnalysisManager::getAdValue(const std::string& kindName) {
    // The "0" for a missing key lets a kind's first impression parse as a sum instead of being
    // logged as unreadable.
    return engine::Engine::current().store().getString(adValueKey(kindName), "0");
}

void TavoAnalysisManager::setAdValue(const std::string& kindName, const std::string& value) {
    engine::Engine::current().store().setString(adValueKey(kindName), value);
}

double TavoAnalysisManager::readAdSum(const std::string& kindName) {
    const std::string text = getAdValue(kindName);
    const auto sum = parseStoredSum(text);
    if (!sum) {
        engine::Log::error("TavoAnalysisManager.readAdSum: \"" + adValueKey(kindName) + "\" holds '" + text +
                           "', not a revenue sum; reset to 0");
        // Overwriting the bad text keeps the same error from returning at every later impression.
        setAdValue(kindName, "0");
        return 0;
    }
    return *sum;
}

void TavoAnalysisManager::writeAdSum(const std::string& kindName, double sum) {
    // The invariant culture writes a decimal point on every phone, which parseStoredSum requires;
    // a comma would make the next read discard the sum.
    setAdValue(kindName, engine::Culture::invariant().formatNumber(sum));
}

} // namespace game
