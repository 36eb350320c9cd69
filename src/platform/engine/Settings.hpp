#pragma once
// The game's settings (ids, keys, links, the probe address, switches), read once at start from
// assets/settings.json or --settings FILE into a read-only tree. Fields are named by dotted
// paths, "probe.address"; a segment made of digits indexes an array, "roster.0.name".
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// One line naming the file and, where it applies, the field or the position in the text.
class SettingsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Settings {
public:
    // An empty tree: every required read throws, every *Or read gives its fallback.
    Settings() = default;

    // Throws SettingsError when the file is missing, unreadable, malformed or not a JSON object.
    static Settings load(const std::filesystem::path& file);
    // sourceName stands in for the file name in error messages.
    static Settings fromText(std::string_view json, std::string sourceName);

    // Required reads: a missing field or one of another type throws SettingsError naming the
    // file, the field and what was expected.
    const std::string& text(std::string_view path) const;
    std::int64_t integer(std::string_view path) const;
    double number(std::string_view path) const; // integers are numbers too
    bool flag(std::string_view path) const;
    const nlohmann::json& node(std::string_view path) const; // "" is the whole tree

    bool has(std::string_view path) const;

    // Optional reads: the fallback when the field is absent. A field that is present but of the
    // wrong type is still a mistake in the file and throws, rather than hiding behind the fallback.
    std::string textOr(std::string_view path, std::string fallback) const;
    double numberOr(std::string_view path, double fallback) const;
    std::int64_t integerOr(std::string_view path, std::int64_t fallback) const;
    bool flagOr(std::string_view path, bool fallback) const;

    const std::filesystem::path& source() const { return source_; }

private:
    Settings(nlohmann::json root, std::filesystem::path source);

    // The node at path, or null when some segment is absent; throws on a malformed path.
    const nlohmann::json* find(std::string_view path) const;
    [[noreturn]] void fail(std::string_view path, const std::string& problem) const;

    nlohmann::json root_ = nlohmann::json::object();
    std::filesystem::path source_;
};

} // namespace engine
