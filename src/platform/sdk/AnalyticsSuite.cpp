/*
 * Writes the game's analytics calls to the recorder, each with its arguments as JSON and the
 * context's current time. Recording does not wait for readiness, so events and crashes logged
 * before the dependency check are kept too. The check is the one call here that answers later:
 * when it finds the dependencies, it marks the suite ready and starts push messaging before it
 * tells the caller.
 */
#include "platform/sdk/AnalyticsSuite.hpp"

#include <array>

#include "platform/engine/Log.hpp"
#include "platform/sdk/CallRecorder.hpp"
#include "platform/sdk/SdkContext.hpp"

namespace sdk {

namespace {

// Indexed by ConsentType, so the order must match that enum: AdPersonalization is 2 and gives
// "adPersonalization".
constexpr std::array<const char*, 4> kConsentTypeNames{"adUserData", "analyticsStorage", "adPersonalization",
                                                       "adStorage"};

nlohmann::ordered_json toJson(const ParamValue& value) {
    // The visit keeps the type held, so an integer parameter stays an integer in the JSON and a
    // double stays a double.
    return std::visit([](const auto& v) { return nlohmann::ordered_json(v); }, value);
}

} // namespace

AnalyticsSuite::AnalyticsSuite(SdkContext& context, std::filesystem::path callLog, std::filesystem::path remoteValuesFile)
    : context_(context),
      recorder_(std::make_unique<CallRecorder>("analytics", std::move(callLog))),
      remoteConfig_(context, std::move(remoteValuesFile)),
      push_(context),
      dependenciesAvailable_(context.settings().script.analyticsAvailable) {}

// Defined here because the unique_ptr needs the complete CallRecorder to delete it, and the header
// only declares that class.
AnalyticsSuite::~AnalyticsSuite() = default;

void AnalyticsSuite::setConsent(const std::vector<std::pair<ConsentType, ConsentState>>& consent) {
    nlohmann::ordered_json args = nlohmann::ordered_json::object();
    for (const auto& [type, state] : consent)
        args[kConsentTypeNames[static_cast<std::size_t>(type)]] = state == ConsentState::Granted ? "granted" : "denied";
    recorder_->record("setConsent", std::move(args), context_.now());
}

void AnalyticsSuite::checkDependencies(std::function<void(DependencyStatus)> done) {
    recorder_->record("checkDependencies", nlohmann::ordered_json::object(), context_.now());
    context_.post("analytics dependency check", [this, done = std::move(done)] {
        // Read when the task runs, so a setDependenciesAvailable() call made during the wait still
        // decides the answer.
        const auto status = dependenciesAvailable_ ? DependencyStatus::Available : DependencyStatus::Missing;
        if (status == DependencyStatus::Available) {
            // Set before notify, so the callback already sees isReady() as true. Nothing sets it
            // back: a later check that answers Missing leaves the suite ready.
            ready_ = true;
            push_.start();
        } else {
            engine::Log::warning("analytics: dependencies missing on this device");
        }
        notify("analytics dependency check", done, status);
    }, context_.timing().initSeconds);
}

void AnalyticsSuite::setCrashCollectionEnabled(bool enabled) {
    crashCollection_ = enabled;
    recorder_->record("setCrashCollection", {{"enabled", enabled}}, context_.now());
}

void AnalyticsSuite::reportCrash(const std::string& what) {
    // A crash is recorded even with collection off; "collected" then holds false.
    recorder_->record("crash", {{"what", what}, {"collected", crashCollection_}}, context_.now());
}

void AnalyticsSuite::logEvent(const std::string& name, const std::vector<EventParam>& params) {
    if (name.empty()) engine::Log::error("analytics: logEvent: an event without a name (recorded as it is)");
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    for (const auto& p : params) {
        if (values.contains(p.name))
            engine::Log::warning("analytics: logEvent: parameter '" + p.name + "' given twice; the last one counts");
        values[p.name] = toJson(p.value);
    }
    recorder_->record("event", {{"name", name}, {"params", std::move(values)}}, context_.now());
}

} // namespace sdk
