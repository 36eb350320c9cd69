/*
 * Plays the remote-config service from a local JSON file, including its delay, cache, throttling
 * and failures. A fetch is queued on the context; when it comes due, finishFetch picks between the
 * cache, a refusal and a fresh read into fetched_. Those values stay out of sight until a queued
 * activate copies them into active_, which the readers consult before defaults_. Overlapping
 * fetches share info_ and the in-flight count, so the status reads Pending until the last of them
 * ends.
 */
#include "platform/sdk/RemoteConfig.hpp"

#include <algorithm>
#include <fstream>
#include <iterator>

#include <nlohmann/json.hpp>

#include "platform/engine/Log.hpp"
#include "platform/sdk/SdkContext.hpp"

namespace sdk {

RemoteConfig::RemoteConfig(SdkContext& context, std::filesystem::path valuesFile)
    : context_(context), valuesFile_(std::move(valuesFile)), fetchWorks_(context.settings().script.remoteFetchWorks),
      minimumFetchInterval_(context.settings().remoteMinimumFetchIntervalSeconds) {}

// Replaces the earlier defaults as a whole instead of merging; active values are untouched.
void RemoteConfig::setDefaults(const std::vector<std::pair<std::string, std::string>>& defaults) {
    defaults_.clear();
    for (const auto& [key, text] : defaults) defaults_.emplace_back(key, RemoteValue(text, ValueSource::Default));
}

void RemoteConfig::fetch(double cacheSeconds, std::function<void(TaskOutcome)> done) {
    ++fetchesInFlight_;
    info_.lastFetchStatus = FetchStatus::Pending;
    // The task captures this, and post drops it only once the context is gone, so this object must
    // outlive its queued tasks.
    context_.post("remote config fetch", [this, cacheSeconds, done = std::move(done)] {
        --fetchesInFlight_;
        finishFetch(cacheSeconds, done);
    }, context_.timing().fetchSeconds);
}

void RemoteConfig::finishFetch(double cacheSeconds, const std::function<void(TaskOutcome)>& done) {
    const double now = context_.now();
    // Judged when the fetch comes due, not when it was asked for. With a good fetch at 100 and a
    // cache of 43200, one due at 200 completes here without reading the file or counting as a hit.
    // Coming first, it succeeds even while throttled.
    if (info_.fetchTime >= 0 && cacheSeconds > 0 && now - info_.fetchTime < cacheSeconds) {
        info_.lastFetchStatus = fetchesInFlight_ > 0 ? FetchStatus::Pending : FetchStatus::Success;
        info_.failureReason = FetchFailureReason::None;
        notify("remote config fetch", done, TaskOutcome::Completed);
        return;
    }
    if (now < info_.throttledUntil) return failFetch(FetchFailureReason::Throttled, "throttled", done);
    const double window = context_.settings().remoteFetchWindowSeconds;
    while (!serviceHits_.empty() && serviceHits_.front() <= now - window) serviceHits_.pop_front();
    // With a limit of 5, a window of 3600 and hits at 0, 10, 20, 30 and 40, a fetch at 50 is
    // refused and throttledUntil becomes 3600. At 3600 the hit at 0 drops out and fetches pass
    // again.
    if (static_cast<int>(serviceHits_.size()) >= context_.settings().remoteFetchLimit) {
        info_.throttledUntil = serviceHits_.front() + window;
        return failFetch(FetchFailureReason::Throttled, "too many fetches; throttled", done);
    }
    // Counted before the outcome is known, so failed fetches use up the limit too.
    serviceHits_.push_back(now);
    if (!fetchWorks_) return failFetch(FetchFailureReason::Error, "the service is unreachable", done);
    RemoteValues values;
    std::string problem;
    if (!readValuesFile(values, problem)) return failFetch(FetchFailureReason::Error, problem, done);
    // Reached only after a complete read: a failure leaves the earlier fetched values and
    // fetchTime as they were.
    fetched_ = std::move(values);
    fetchedNotActive_ = true;
    info_.fetchTime = now;
    info_.failureReason = FetchFailureReason::None;
    info_.lastFetchStatus = fetchesInFlight_ > 0 ? FetchStatus::Pending : FetchStatus::Success;
    engine::Log::debug("remote config: fetched " + std::to_string(fetched_.size()) + " values");
    notify("remote config fetch", done, TaskOutcome::Completed);
}

void RemoteConfig::failFetch(FetchFailureReason reason, const std::string& why,
                             const std::function<void(TaskOutcome)>& done) {
    engine::Log::warning("remote config: fetch failed: " + why);
    info_.lastFetchStatus = fetchesInFlight_ > 0 ? FetchStatus::Pending : FetchStatus::Failure;
    info_.failureReason = reason;
    notify("remote config fetch", done, TaskOutcome::Faulted);
}

bool RemoteConfig::readValuesFile(RemoteValues& out, std::string& problem) const {
    if (valuesFile_.empty()) {
        problem = "no values file is configured";
        return false;
    }
    std::ifstream in(valuesFile_, std::ios::binary);
    if (!in) {
        problem = "cannot read the values file " + valuesFile_.string();
        return false;
    }
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    nlohmann::ordered_json values;
    try {
        values = nlohmann::ordered_json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        problem = "the values file " + valuesFile_.string() + " is not valid JSON (byte " + std::to_string(e.byte) + ")";
        return false;
    }
    if (!values.is_object()) {
        problem = "the values file " + valuesFile_.string() + " must hold one object of keys and values";
        return false;
    }
    // Strings lose their quotes and other values become their JSON text, so true is stored as
    // "true". The ordered JSON type keeps the file's order, which allValues promises.
    for (const auto& [key, value] : values.items())
        out.emplace_back(key, RemoteValue(value.is_string() ? value.get<std::string>() : value.dump(), ValueSource::Remote));
    return true;
}

void RemoteConfig::activate(std::function<void(bool)> done) {
    context_.post("remote config activate", [this, done = std::move(done)] {
        // Read when the task runs, so a fetch that finishes after the call but before this point
        // is still included.
        const bool activated = fetchedNotActive_;
        // Replaces the whole set: a key absent from the new file falls back to its default.
        if (activated) active_ = fetched_;
        fetchedNotActive_ = false;
        notify("remote config activate", done, activated);
    }, context_.timing().activateSeconds);
}

RemoteValues RemoteConfig::allValues() const {
    RemoteValues out = active_;
    for (const auto& entry : defaults_) {
        const bool replaced = std::any_of(active_.begin(), active_.end(), [&](const auto& a) { return a.first == entry.first; });
        if (!replaced) out.push_back(entry);
    }
    return out;
}

RemoteValue RemoteConfig::value(const std::string& key) const {
    for (const auto* list : {&active_, &defaults_})
        for (const auto& [k, v] : *list)
            if (k == key) return v;
    // An unknown key yields an empty value of source Static, which asDouble reads as 0 without
    // logging.
    return {};
}

} // namespace sdk
