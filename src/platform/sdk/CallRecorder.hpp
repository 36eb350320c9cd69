#pragma once
// Every call an analytics-like SDK received, with its arguments in the order given: kept in memory
// for tests and appended as one JSON line each to a log file in the data directory.
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace sdk {

struct RecordedCall {
    std::string call;             // "event", "setConsent", "adRevenue", ...
    nlohmann::ordered_json args;  // the call's arguments by name, in order
    double time = 0;              // unscaled seconds
};

class CallRecorder {
public:
    // file empty: memory only. A file that cannot be opened is reported once; calls are still kept.
    CallRecorder(std::string service, std::filesystem::path file);

    void record(std::string call, nlohmann::ordered_json args, double time);

    const std::vector<RecordedCall>& calls() const { return calls_; }
    std::vector<RecordedCall> callsNamed(std::string_view call) const;
    const std::filesystem::path& file() const { return file_; }

private:
    std::string service_;
    std::filesystem::path file_;
    std::ofstream out_;
    bool fileBroken_ = false;
    std::vector<RecordedCall> calls_;
};

} // namespace sdk
