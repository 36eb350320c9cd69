/*
 * Picks the folder the game writes to and makes sure it exists before anyone uses it. The choice
 * runs from the explicit flag through two environment variables, and the first usable source wins.
 * The chosen path is then created and checked, and a failure at either stage becomes a
 * std::runtime_error.
 */
#include "platform/engine/DataDir.hpp"

#include <cstdlib>
#include <stdexcept>
#include <system_error>

namespace engine {
namespace fs = std::filesystem;

namespace {

// An unset variable and an empty one both give nullopt. The text is copied because a later
// environment change may overwrite getenv's buffer.
std::optional<std::string> environment(const char* name) {
    const char* value = std::getenv(name);
    if (!value || !*value) return std::nullopt;
    return std::string(value);
}

fs::path chooseDataDir(const std::optional<std::string>& flag) {
    if (flag) {
        if (flag->empty()) throw std::runtime_error("resolveDataDir: --data-dir was given an empty folder name");
        return *flag;
    }
    // The XDG base-directory rules say a relative value is invalid and must be ignored.
    if (const auto xdg = environment("XDG_DATA_HOME"); xdg && fs::path(*xdg).is_absolute())
        return fs::path(*xdg) / "dojo";
    if (const auto home = environment("HOME")) return fs::path(*home) / ".local" / "share" / "dojo";
    throw std::runtime_error("resolveDataDir: no data folder: pass --data-dir, or set XDG_DATA_HOME or HOME");
}

} // namespace

fs::path resolveDataDir(const std::optional<std::string>& flag) {
    const fs::path dir = chooseDataDir(flag);
    std::error_code error;
    fs::create_directories(dir, error);
    // create_directories reports no error for a folder that already exists, so this second look
    // catches a path taken by something else, such as a plain file.
    if (!error && !fs::is_directory(dir, error)) error = std::make_error_code(std::errc::not_a_directory);
    if (error)
        throw std::runtime_error("resolveDataDir: cannot create the data folder '" + dir.string() + "' (" +
                                 error.message() + ")");
    return dir;
}

} // namespace engine
