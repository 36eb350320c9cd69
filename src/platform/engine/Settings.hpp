#pragma once
// The game's settings (ids, keys, links, the probe address, switches), read once at start from
// assets/settings.json or --settings FILE into a read-only tree. Fields are named by dotted
// paths, "probe.address"; a segment made of digits indexes a list, "roster.0.name".
//
// The tree stays inside Settings.cpp: callers read through typed readers, and every number is read
// with the range it must lie in, so a value the game cannot use is reported where it is read, with
// the file and the field, instead of overflowing a cast somewhere later.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One line naming the file and, where it applies, the field or the position in the text.
class SettingsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The inclusive bounds a number read from the settings must lie in: s.number("x", {0.0, 60.0}).
template <class T>
struct SettingsRange {
    T min;
    T max;
};

class Settings {
public:
    // An empty tree: every required read throws, every *Or read gives its fallback.
    Settings();

    // Throws SettingsError when the file is missing, unreadable, malformed or not a JSON object.
    static Settings load(const std::filesystem::path& file);
    // sourceName stands in for the file name in error messages.
    static Settings fromText(std::string_view json, std::string sourceName);

    bool has(std::string_view path) const;
    // The items of the list, or the fields of the object, at path.
    std::size_t count(std::string_view path) const;

    // Required reads: a missing field, one of another type or a number outside its range throws
    // SettingsError naming the file, the field and what was expected.
    std::string text(std::string_view path) const;
    std::int64_t integer(std::string_view path, SettingsRange<std::int64_t> range) const;
    double number(std::string_view path, SettingsRange<double> range) const;  // integers are numbers too
    bool flag(std::string_view path) const;

    // Optional reads: the fallback when the field is absent. A field that is present but of the
    // wrong type or out of its range is still a mistake in the file and throws, rather than hiding
    // behind the fallback.
    std::string textOr(std::string_view path, std::string fallback) const;
    std::int64_t integerOr(std::string_view path, std::int64_t fallback, SettingsRange<std::int64_t> range) const;
    double numberOr(std::string_view path, double fallback, SettingsRange<double> range) const;
    bool flagOr(std::string_view path, bool fallback) const;

    // Lists, required: an item of another kind throws naming the item ("ads.keys.2").
    std::vector<std::string> texts(std::string_view path) const;
    std::vector<double> numbers(std::string_view path, SettingsRange<double> range) const;
    // A view on each object of the list; see child().
    std::vector<Settings> objects(std::string_view path) const;

    // A view on the object at path. Its paths start there, and its errors name the whole path in
    // the file ("analytics.remoteData.1.type").
    Settings child(std::string_view path) const;

    // The field's path as the file has it, for messages: "analytics.remoteData.1.type".
    std::string path(std::string_view field = {}) const;
    // Throws the SettingsError for a field whose value the caller found unusable.
    [[noreturn]] void reject(std::string_view path, const std::string& problem) const;

    const std::filesystem::path& source() const;

private:
    struct Tree;    // the parsed file, in Settings.cpp
    struct Lookup;  // the walk from a path to its node, in Settings.cpp

    Settings(std::shared_ptr<const Tree> tree, std::string prefix);

    std::shared_ptr<const Tree> tree_;  // shared by every view on the same file
    std::string prefix_;                // this view's place in the file, "" for the whole
};

} // namespace engine
