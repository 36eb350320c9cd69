/*
 * Loads and saves one JSON object at file_; with an empty path, loading gives an empty object and
 * saving succeeds without touching the disk. Loading has one fallback: text that does not parse
 * into an object is renamed out of the way. Saving reports failed writes and renames through its
 * result, so the caller has to look at it.
 */
#include "platform/sdk/SdkStateFile.hpp"

#include <fstream>
#include <iterator>
#include <system_error>

#include <nlohmann/json.hpp>

#include "platform/engine/Log.hpp"

namespace sdk {

namespace fs = std::filesystem;

nlohmann::json SdkStateFile::load() const {
    if (file_.empty()) return nlohmann::json::object();
    std::error_code ec;
    if (!fs::exists(file_, ec)) return nlohmann::json::object();
    std::ifstream in(file_, std::ios::binary);
    // A file that cannot be opened reads as empty text, which the parser rejects, so it ends up
    // set aside like broken JSON.
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    try {
        auto state = nlohmann::json::parse(text);
        if (state.is_object()) return state;
    } catch (const nlohmann::json::exception&) {
    }
    // Each unreadable file keeps its own copy: the second must not bury the first.
    fs::path aside = file_.string() + ".unreadable";
    // exists follows links and misses a dangling one; is_symlink keeps that name from being taken
    // too.
    for (int n = 2; fs::exists(aside, ec) || fs::is_symlink(aside, ec); ++n)
        aside = file_.string() + ".unreadable-" + std::to_string(n);
    fs::rename(file_, aside, ec);
    engine::Log::error(owner_ + ": saved state " + file_.string() + " is unreadable; moved to " + aside.string() +
                       (ec ? " (move failed: " + ec.message() + ")" : "") + "; starting fresh");
    return nlohmann::json::object();
}

bool SdkStateFile::save(const nlohmann::json& state) const {
    if (file_.empty()) return true;
    const fs::path temporary = file_.string() + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << state.dump(2) << '\n';
        // Flushing first lets the check below see errors in bytes still buffered.
        out.flush();
        if (!out) {
            engine::Log::error(owner_ + ": cannot write saved state " + temporary.string());
            return false;
        }
    }
    std::error_code ec;
    fs::rename(temporary, file_, ec);
    if (ec) {
        engine::Log::error(owner_ + ": cannot replace saved state " + file_.string() + ": " + ec.message());
        return false;
    }
    return true;
}

} // namespace sdk
