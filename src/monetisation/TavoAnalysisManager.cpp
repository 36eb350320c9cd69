#include "monetisation/TavoAnalysisManager.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <exception>
#include <limits>
#include <memory>
#include <optional>
#include <utility>

#include "monetisation/AdConstants.hpp"
#include "monetisation/AnalyticsEvents.hpp"
#include "platform/engine/Culture.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/KeyValueStore.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Settings.hpp"
#include "platform/sdk/Sdks.hpp"

namespace game {

namespace {

using Entry = TavoAnalysisManager::RemoteConfigData;

constexpr std::array<const char*, 4> kDataTypeNames{"NUMBER", "STRING", "BOOLEAN", "JSON"};
constexpr float kRetrySeconds = 10.f;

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

std::string adValueKey(const std::string& kindName) { return "tROAS" + kindName; }

// Plain invariant decimals only: no group separators, so "0,004" left by a comma-decimal phone is
// unreadable rather than four dollars.
std::optional<double> parseStoredSum(const std::string& text) {
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || at != end || !std::isfinite(value) || value < 0) return std::nullopt;
    return value;
}

} // namespace

engine::Handle<TavoAnalysisManager> TavoAnalysisManager::instance() {
    if (!Instance)
        engine::Log::error("TavoAnalysisManager instance is null. Make sure the instance is initialized before accessing it.");
    return Instance;
}

void TavoAnalysisManager::declareOperations(engine::Operations<TavoAnalysisManager>& ops) {
    ops.add("cloudAnalysis", &TavoAnalysisManager::cloudAnalysis);
}

bool TavoAnalysisManager::remoteFlag(std::size_t position, bool fallback) {
    const auto manager = Instance;
    if (!manager || position >= manager->remote_Data.size()) {
        engine::Log::warning("TavoAnalysisManager.remote_Data: no entry " + std::to_string(position) +
                             "; the default " + (fallback ? "true" : "false") + " is used");
        return fallback;
    }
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
            switch (entry.type) {
            case RemoteConfigData::DataType::NUMBER:
                entry.DefaultValue_Number = static_cast<int>(record.integer("default", kNumber));
                break;
            case RemoteConfigData::DataType::STRING: entry.DefaultValue_String = record.text("default"); break;
            case RemoteConfigData::DataType::BOOLEAN: entry.DefaultValue_Boolean = record.flag("default"); break;
            case RemoteConfigData::DataType::JSON: entry.DefaultValue_Json = record.text("default"); break;
            }
            out.push_back(std::move(entry));
        } catch (const std::exception& e) {
            engine::Log::error(std::string("TavoAnalysisManager: remote-config entry skipped: ") + e.what());
        }
    }
    return out;
}

void TavoAnalysisManager::onWake() {
    if (Instance && Instance != selfAs<TavoAnalysisManager>()) {
        object().destroy();
        return;
    }
    Instance = selfAs<TavoAnalysisManager>();
    if (remote_Data.empty()) remote_Data = configuredRemoteData(engine().settings());
}

void TavoAnalysisManager::onFirstFrame() {
    if (Instance != selfAs<TavoAnalysisManager>()) return;  // a second copy on its way out
    cloudAnalysis();
}

void TavoAnalysisManager::cloudAnalysis() {
    try {
        if (!sdk::Sdks::exists()) {
            engine::Log::error("TavoAnalysisManager.cloudAnalysis: no analytics suite in this run; analytics stays off");
            OnCloudInitialized.raise();
            return;
        }
        sdk::Sdks& sdks = sdk::Sdks::current();
        sdks.analytics().setConsent(playersConsent(sdks));
        engine::Log::info("Checking Dependencies");
        std::weak_ptr<TavoAnalysisManager> weak = selfAs<TavoAnalysisManager>().shared();
        sdks.analytics().checkDependencies([weak](sdk::DependencyStatus status) {
            const auto self = weak.lock();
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
            callLater("cloudAnalysis", kRetrySeconds);
        } else {
            sendAnalytics = true;
            engine::Log::info(AdConstants::Colorize("TavoAnalysisManager: analytics suite ready", "green", true));
        }
    } catch (const std::exception& e) {
        engine::Log::error(std::string("TavoAnalysisManager.cloudAnalysis: ") + e.what());
    }
    OnCloudInitialized.raise();
}

void TavoAnalysisManager::AdAnalysis(AdController::AdType type) {
    if (const char* name = AnalyticsEvents::adEventOf(type)) AdAnalysis(std::string(name));
}

void TavoAnalysisManager::AdAnalysis(AdController::BannerAdTypes type) {
    if (const char* name = AnalyticsEvents::adEventOf(type)) AdAnalysis(std::string(name));
}

void TavoAnalysisManager::AdAnalysis(const std::string& eventName) {
    if (!sendAnalytics) return;
    AnalyticsEvents::send(eventName, AnalyticsGate::Always);  // logs what goes wrong itself
}

void TavoAnalysisManager::PaidAdAnalytics(const sdk::ImpressionData& impression) {
    engine::Log::info(AdConstants::Colorize("Paid ad: " + impression.adFormat + " " + impression.instanceName, "green", false));
}

void TavoAnalysisManager::PaidAdAnalytics(std::string_view kindName, const sdk::AdResponseInfo& response,
                                          const sdk::AdValue& value) {
    engine::Log::info(AdConstants::Colorize("Paid ad: " + std::string(kindName) + " " + std::to_string(value.valueMicros) +
                                                " micros " + value.currencyCode + " from " + response.adapterClassName,
                                            "green", false));
}

std::string TavoAnalysisManager::getAdValue(const std::string& kindName) {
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
        setAdValue(kindName, "0");
        return 0;
    }
    return *sum;
}

void TavoAnalysisManager::writeAdSum(const std::string& kindName, double sum) {
    setAdValue(kindName, engine::Culture::invariant().formatNumber(sum));
}

} // namespace game
