#pragma once
// Remote configuration of the analytics suite, answered from a values file. A fetch brings the
// values down but they stay invisible until activate; a fetch within the cache lifetime of the
// last good one answers from that cache; the service throttles callers who fetch too often.
#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/sdk/RemoteValue.hpp"

namespace sdk {

class SdkContext;

enum class FetchStatus { NoFetchYet, Success, Failure, Pending };
enum class FetchFailureReason { None, Throttled, Error };
enum class TaskOutcome { Completed, Faulted, Cancelled };

struct FetchInfo {
    FetchStatus lastFetchStatus = FetchStatus::NoFetchYet;
    FetchFailureReason failureReason = FetchFailureReason::None;
    double throttledUntil = 0;  // unscaled seconds
    double fetchTime = -1;      // unscaled seconds of the last good fetch; -1 before one
};

using RemoteValues = std::vector<std::pair<std::string, RemoteValue>>;

class RemoteConfig {
public:
    RemoteConfig(SdkContext& context, std::filesystem::path valuesFile);

    void setFetchWorks(bool works) { fetchWorks_ = works; }
    // Values the game ships with; fetched values of the same key take their place once activated.
    void setDefaults(const std::vector<std::pair<std::string, std::string>>& defaults);

    // cacheSeconds 0 always asks the service.
    void fetch(double cacheSeconds, std::function<void(TaskOutcome)> done);
    // Uses the minimum fetch interval as the cache lifetime.
    void fetch(std::function<void(TaskOutcome)> done) { fetch(minimumFetchInterval_, std::move(done)); }
    void setMinimumFetchInterval(double seconds) { minimumFetchInterval_ = seconds; }
    const FetchInfo& info() const { return info_; }
    // done hears true when fetched values became active, false when there was nothing new.
    void activate(std::function<void(bool activated)> done);

    // Active values in the order the values file gives them, then defaults no fetch replaced.
    RemoteValues allValues() const;
    RemoteValue value(const std::string& key) const;

private:
    void finishFetch(double cacheSeconds, const std::function<void(TaskOutcome)>& done);
    void failFetch(FetchFailureReason reason, const std::string& why, const std::function<void(TaskOutcome)>& done);
    bool readValuesFile(RemoteValues& out, std::string& problem) const;

    SdkContext& context_;
    std::filesystem::path valuesFile_;
    bool fetchWorks_;
    double minimumFetchInterval_;
    FetchInfo info_;
    int fetchesInFlight_ = 0;
    std::deque<double> serviceHits_;  // when the service was asked, within the throttle window
    RemoteValues defaults_;
    RemoteValues fetched_;
    RemoteValues active_;
    bool fetchedNotActive_ = false;
};

} // namespace sdk
