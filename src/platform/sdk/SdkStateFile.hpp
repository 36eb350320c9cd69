#pragma once
// What an SDK remembers between runs on the device (the store's owned products, the consent
// answer), kept in a small JSON file of its own in the data directory. Without a path it lives
// in memory only, as tests want.
#include <filesystem>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace sdk {

class SdkStateFile {
public:
    SdkStateFile(std::string owner, std::filesystem::path file) : owner_(std::move(owner)), file_(std::move(file)) {}

    // The saved object, or an empty one when there is none. An unreadable file is reported,
    // moved aside for inspection, and the SDK starts fresh.
    nlohmann::json load() const;
    // Written whole to a temporary file and renamed over the old one, so a killed process leaves
    // either the old state or the new. Logs and returns false when it cannot.
    bool save(const nlohmann::json& state) const;

    const std::filesystem::path& path() const { return file_; }

private:
    std::string owner_;
    std::filesystem::path file_;
};

} // namespace sdk
