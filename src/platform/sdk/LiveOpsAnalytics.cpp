/*
 * Records analytics calls for a live-ops service and simulates its start. initialise reads the
 * game id and key from the settings, then moves state_ from Stopped through Starting to Started
 * after a delay. The event methods only shape their arguments as ordered JSON and pass them to
 * send, which marks whether the service was up and hands them to the recorder.
 */
#include "platform/sdk/LiveOpsAnalytics.hpp"

#include <array>

#include "platform/engine/Engine.hpp"
#include "platform/engine/Log.hpp"
#include "platform/sdk/CallRecorder.hpp"
#include "platform/engine/Settings.hpp"
#include "platform/sdk/SdkContext.hpp"

namespace sdk {

namespace {

// Both tables are indexed by enum values cast to numbers, so their order must follow the enums.
// The strings end up in the recorded arguments.
constexpr std::array<const char*, 4> kAdKindNames{"rewardedVideo", "interstitial", "banner", "appOpen"};
constexpr std::array<const char*, 3> kProgressNames{"start", "complete", "fail"};

} // namespace

LiveOpsAnalytics::LiveOpsAnalytics(SdkContext& context, std::filesystem::path callLog, std::string platform)
    : context_(context), recorder_(std::make_unique<CallRecorder>("live-ops", std::move(callLog))), platform_(std::move(platform)) {}

LiveOpsAnalytics::~LiveOpsAnalytics() = default;

void LiveOpsAnalytics::initialise() {
    // Recorded before any check, so repeated and failed initialise calls show up in the record
    // too.
    recorder_->record("initialise", {{"platform", platform_}}, context_.now());
    if (state_ != State::Stopped) {
        engine::Log::debug("live-ops: initialise asked again; ignored");
        return;
    }
    const engine::Settings& settings = context_.engine().settings();
    const std::string record = "liveOps." + platform_;
    std::string gameId;
    std::string gameKey;
    // A throwing read is logged and leaves at least the key empty, so the check below stops the
    // start. state_ is then still Stopped, and initialise can be tried again.
    try {
        gameId = settings.textOr(record + ".gameId", "");
        gameKey = settings.textOr(record + ".gameKey", "");
    } catch (const std::exception& e) {
        engine::Log::error(std::string("live-ops: initialise: ") + e.what());
    }
    if (gameId.empty() || gameKey.empty()) {
        engine::Log::error("live-ops: initialise: the settings record " + record + " lacks a game id or key");
        return;
    }
    // Set before the delay begins, so a second initialise during it does not queue another start.
    state_ = State::Starting;
    context_.post("live-ops start", [this] {
        state_ = State::Started;
        engine::Log::info("live-ops: started");
    }, context_.timing().initSeconds);
}

void LiveOpsAnalytics::send(std::string call, nlohmann::ordered_json args) {
    const bool dropped = !isInitialised();
    if (dropped) engine::Log::warning("live-ops: " + call + " before the service started; dropped");
    // A dropped call is still recorded, marked true. The flag is added last, so it follows the
    // call's own arguments in the ordered JSON.
    args["dropped"] = dropped;
    recorder_->record(std::move(call), std::move(args), context_.now());
}

void LiveOpsAnalytics::customEvent(const std::string& name) {
    send("customEvent", {{"name", name}});
}

void LiveOpsAnalytics::customEvent(const std::string& name, const std::string& value) {
    send("customEvent", {{"name", name}, {"value", value}});
}

void LiveOpsAnalytics::customEvent(const std::string& name, const TextParams& params) {
    // Starting from an explicit object makes empty params record as {} and not as null.
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    for (const auto& [key, value] : params) values[key] = value;
    send("customEvent", {{"name", name}, {"params", std::move(values)}});
}

void LiveOpsAnalytics::purchaseEvent(const std::string& currency, double amount, const std::string& itemName,
                                     const std::string& category, const std::string& store) {
    send("purchaseEvent",
         {{"currency", currency}, {"amount", amount}, {"item", itemName}, {"category", category}, {"store", store}});
}

void LiveOpsAnalytics::adEvent(LiveOpsAdKind kind, const std::string& placement, const std::string& adId,
                               const std::string& mediation) {
    send("adEvent", {{"kind", kAdKindNames[static_cast<std::size_t>(kind)]},
                     {"placement", placement},
                     {"adId", adId},
                     {"mediation", mediation}});
}

void LiveOpsAnalytics::progressionEvent(LiveOpsProgress progress, int level, const std::string& episode) {
    send("progressionEvent",
         {{"progress", kProgressNames[static_cast<std::size_t>(progress)]}, {"level", level}, {"episode", episode}});
}

// Goes straight to the recorder, so it is kept whatever the state and carries no "dropped" flag.
void LiveOpsAnalytics::setApplicationPaused(bool paused) {
    recorder_->record("applicationPaused", {{"paused", paused}}, context_.now());
}

} // namespace sdk
