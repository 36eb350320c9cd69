/*
 * Reads typed values out of a JSON document by dotted path and reports any problem with the file
 * and the full field name. load reads the file and fromText parses it into a constant tree; a
 * Settings object is a shared pointer to that tree plus a prefix, so child and objects hand out
 * views without copying any JSON. The readers resolve a path through Lookup, then check type and
 * range, and throw SettingsError on a mismatch. The variants with a fallback use it for absent
 * fields only.
 */
#include "platform/engine/Settings.hpp"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>
#include <string>
#include <system_error>
#include <utility>

#include <nlohmann/json.hpp>

namespace engine {
namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// What a value is, in the words an error message uses.
const char* describe(const json& value) {
    switch (value.type()) {
    case json::value_t::null: return "null";
    case json::value_t::object: return "an object";
    case json::value_t::array: return "an array";
    case json::value_t::string: return "text";
    case json::value_t::boolean: return "true or false";
    case json::value_t::number_integer:
    case json::value_t::number_unsigned: return "an integer";
    case json::value_t::number_float: return "a number";
    default: return "something else";
    }
}

// nlohmann's message reads "[json.exception.parse_error.101] parse error at line 3, column 5:
// syntax error ...": keep only the part after the position, which we state ourselves.
std::string parseReason(const json::parse_error& error) {
    const std::string what = error.what();
    const auto column = what.find("column ");
    const auto colon = what.find(": ", column == std::string::npos ? 0 : column);
    return colon == std::string::npos ? what : what.substr(colon + 2);
}

// Numbers as the file would spell them: 60, 2.5, 1e+12.
std::string spell(double value) {
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general);
    return error == std::errc() ? std::string(buffer, end) : std::to_string(value);
}
std::string spell(std::int64_t value) { return std::to_string(value); }

template <class T>
std::string between(SettingsRange<T> range) {
    return "must be between " + spell(range.min) + " and " + spell(range.max);
}

// An empty side adds no dot: "video" and "width" give "video.width", while "video" and an empty
// path give "video".
std::string join(std::string_view prefix, std::string_view path) {
    if (prefix.empty()) return std::string(path);
    if (path.empty()) return std::string(prefix);
    return std::string(prefix) + "." + std::string(path);
}

// An array index, or nothing when the segment is not all digits.
std::optional<std::size_t> arrayIndex(std::string_view segment) {
    std::size_t index = 0;
    const auto [end, error] = std::from_chars(segment.data(), segment.data() + segment.size(), index);
    // The end test refuses "3a", where from_chars would stop after the 3. A sign, or a number too
    // large for size_t, gives nothing as well.
    if (error != std::errc() || end != segment.data() + segment.size()) return std::nullopt;
    return index;
}

} // namespace

// Shared as const between all views of one document, so none of them can change what another
// reads.
struct Settings::Tree {
    json root = json::object();
    fs::path source;
};

// Every reader goes through here: the tree's type stays out of the header.
struct Settings::Lookup {
    // The path is relative to the view; the prefix is added here, so callers must not add it
    // themselves.
    [[noreturn]] static void fail(const Settings& s, std::string_view path, const std::string& problem) {
        throw SettingsError(s.tree_->source.string() + ": field '" + join(s.prefix_, path) + "' " + problem);
    }

    // The node at path, or null when some segment is absent; throws on a malformed path.
    static const json* find(const Settings& s, std::string_view path) {
        const std::string full = join(s.prefix_, path);
        // A view into full, which has to stay alive for the whole walk.
        const std::string_view rest = full;
        const json* node = &s.tree_->root;
        if (rest.empty()) return node;
        std::size_t start = 0;
        while (true) {
            const std::size_t dot = rest.find('.', start);
            const std::string_view segment = rest.substr(start, dot == std::string_view::npos ? rest.npos : dot - start);
            // Catches "a..b", ".a" and "a.", but only once the walk gets there: if "a" is absent,
            // "a..b" simply counts as absent.
            if (segment.empty()) fail(s, path, "is not a valid field path (empty segment)");
            if (node->is_object()) {
                // Objects are tried first, so a member named "1" is found by name; digits act as
                // an index in arrays only.
                const auto it = node->find(segment);
                if (it == node->end()) return nullptr;
                node = &*it;
            } else if (const auto index = arrayIndex(segment); node->is_array() && index) {
                if (*index >= node->size()) return nullptr;
                node = &(*node)[*index];
            } else {
                // A plain value with segments left over, or an array met with a segment that is no
                // index, counts as absent and not as an error.
                return nullptr;
            }
            if (dot == std::string_view::npos) return node;
            start = dot + 1;
        }
    }

    static const json& at(const Settings& s, std::string_view path) {
        const json* value = find(s, path);
        if (!value) fail(s, path, "is missing");
        return *value;
    }

    static std::string text(const Settings& s, std::string_view path, const json& value) {
        if (!value.is_string()) fail(s, path, std::string("must be text, not ") + describe(value));
        return value.get<std::string>();
    }

    // Integers are accepted too, so 60 serves where 60.0 is meant. Both ends of the range are
    // allowed.
    static double number(const Settings& s, std::string_view path, const json& value, SettingsRange<double> range) {
        if (!value.is_number()) fail(s, path, std::string("must be a number, not ") + describe(value));
        const double number = value.get<double>();
        // Written as a negated test so that a NaN, which fails both comparisons, would be refused
        // as well.
        if (!(number >= range.min && number <= range.max)) fail(s, path, between(range) + ", not " + spell(number));
        return number;
    }

    // The JSON spelling decides: 5 is an integer, while 5.0 is a floating-point number and is
    // refused.
    static std::int64_t integer(const Settings& s, std::string_view path, const json& value,
                                SettingsRange<std::int64_t> range) {
        if (!value.is_number_integer()) fail(s, path, std::string("must be an integer, not ") + describe(value));
        // Past the largest int64 the value cannot be in any range we could state.
        if (value.is_number_unsigned() && value.get<std::uint64_t>() > std::uint64_t(std::numeric_limits<std::int64_t>::max()))
            fail(s, path, between(range) + ", not " + std::to_string(value.get<std::uint64_t>()));
        // The conversion cannot wrap, because larger unsigned values were turned away above;
        // 9223372036854775808 would otherwise come out negative.
        const std::int64_t integer = value.get<std::int64_t>();
        if (integer < range.min || integer > range.max) fail(s, path, between(range) + ", not " + spell(integer));
        return integer;
    }

    // The list at path with the path of each item, "list.0", "list.1", ...
    template <class Read>
    static void eachItem(const Settings& s, std::string_view path, const char* expected, Read read) {
        const json& list = at(s, path);
        if (!list.is_array()) fail(s, path, std::string("must be ") + expected + ", not " + describe(list));
        for (std::size_t i = 0; i < list.size(); ++i) read(join(path, std::to_string(i)), list[i]);
    }
};

// Starts with an empty object instead of a null tree, so lookups work on default settings and find
// no fields.
Settings::Settings() : tree_(std::make_shared<const Tree>()) {}

// The callers here pass a prefix that is empty or already checked to name an object in the tree.
Settings::Settings(std::shared_ptr<const Tree> tree, std::string prefix) : tree_(std::move(tree)), prefix_(std::move(prefix)) {}

// A missing file and a folder are told apart before opening, as some platforms let a folder be
// opened like a file and fail only on reading.
Settings Settings::load(const fs::path& file) {
    std::error_code error;
    if (!fs::exists(file, error)) throw SettingsError(file.string() + ": settings file not found");
    if (fs::is_directory(file, error)) throw SettingsError(file.string() + ": is a folder, not a settings file");
    // Binary mode keeps line ends as they are, so the byte position in a parse error matches the
    // file.
    std::ifstream in(file, std::ios::binary);
    if (!in) throw SettingsError(file.string() + ": cannot open the settings file (" + std::strerror(errno) + ")");
    const std::string content{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) throw SettingsError(file.string() + ": cannot read the settings file (" + std::strerror(errno) + ")");
    return fromText(content, file.string());
}

Settings Settings::fromText(std::string_view text, std::string sourceName) {
    json root;
    try {
        root = json::parse(text);
    } catch (const json::parse_error& error) {
        // error.byte counts from 1 and points at the character that broke the parse.
        const std::size_t end = std::min(error.byte, text.size() + 1);
        const std::string_view before = text.substr(0, end > 0 ? end - 1 : 0);
        const std::size_t line = 1 + static_cast<std::size_t>(std::count(before.begin(), before.end(), '\n'));
        const auto lastBreak = before.rfind('\n');
        const std::size_t column = before.size() - (lastBreak == std::string_view::npos ? 0 : lastBreak + 1) + 1;
        throw SettingsError(sourceName + ": malformed JSON at line " + std::to_string(line) + ", column " +
                            std::to_string(column) + " (byte " + std::to_string(error.byte) +
                            "): " + parseReason(error));
    }
    // With an object at the root, an empty prefix is a valid view like that of any child.
    if (!root.is_object()) throw SettingsError(sourceName + ": the top level must be an object, not " + describe(root));
    return Settings(std::make_shared<const Tree>(Tree{std::move(root), fs::path(std::move(sourceName))}), "");
}

std::string Settings::path(std::string_view field) const { return join(prefix_, field); }

// Lets a check made outside Lookup fail with the same wording, file and full field name.
void Settings::reject(std::string_view path, const std::string& problem) const { Lookup::fail(*this, path, problem); }

const fs::path& Settings::source() const { return tree_->source; }

// A field set to null is present, so the readers with a fallback throw on it instead of using the
// fallback. A malformed path can throw here too.
bool Settings::has(std::string_view path) const { return Lookup::find(*this, path) != nullptr; }

// Counts the items of a list or the members of an object.
std::size_t Settings::count(std::string_view path) const {
    const json& value = Lookup::at(*this, path);
    if (!value.is_array() && !value.is_object())
        reject(path, std::string("must be a list or an object, not ") + describe(value));
    return value.size();
}

std::string Settings::text(std::string_view path) const { return Lookup::text(*this, path, Lookup::at(*this, path)); }

std::int64_t Settings::integer(std::string_view path, SettingsRange<std::int64_t> range) const {
    return Lookup::integer(*this, path, Lookup::at(*this, path), range);
}

double Settings::number(std::string_view path, SettingsRange<double> range) const {
    return Lookup::number(*this, path, Lookup::at(*this, path), range);
}

bool Settings::flag(std::string_view path) const {
    const json& value = Lookup::at(*this, path);
    if (!value.is_boolean()) reject(path, std::string("must be true or false, not ") + describe(value));
    return value.get<bool>();
}

std::string Settings::textOr(std::string_view path, std::string fallback) const {
    return has(path) ? text(path) : fallback;
}

std::int64_t Settings::integerOr(std::string_view path, std::int64_t fallback, SettingsRange<std::int64_t> range) const {
    return has(path) ? integer(path, range) : fallback;
}

double Settings::numberOr(std::string_view path, double fallback, SettingsRange<double> range) const {
    return has(path) ? number(path, range) : fallback;
}

bool Settings::flagOr(std::string_view path, bool fallback) const { return has(path) ? flag(path) : fallback; }

std::vector<std::string> Settings::texts(std::string_view path) const {
    std::vector<std::string> out;
    Lookup::eachItem(*this, path, "a list of texts",
                     [&](const std::string& item, const json& value) { out.push_back(Lookup::text(*this, item, value)); });
    return out;
}

std::vector<double> Settings::numbers(std::string_view path, SettingsRange<double> range) const {
    std::vector<double> out;
    Lookup::eachItem(*this, path, "a list of numbers", [&](const std::string& item, const json& value) {
        out.push_back(Lookup::number(*this, item, value, range));
    });
    return out;
}

// Each result is a view with its own prefix: item 1 of "modes" under "video" gets "video.modes.1",
// so a bad "width" in it is reported as "video.modes.1.width". All items are checked to be objects
// before the list is returned.
std::vector<Settings> Settings::objects(std::string_view path) const {
    std::vector<Settings> out;
    Lookup::eachItem(*this, path, "a list of objects", [&](const std::string& item, const json& value) {
        if (!value.is_object()) reject(item, std::string("must be an object, not ") + describe(value));
        out.push_back(Settings(tree_, join(prefix_, item)));
    });
    return out;
}

// The view shares ownership of the tree, so it may outlive the settings it came from. A missing
// field throws; ask has first when the section is optional.
Settings Settings::child(std::string_view path) const {
    const json& value = Lookup::at(*this, path);
    if (!value.is_object()) reject(path, std::string("must be an object, not ") + describe(value));
    return Settings(tree_, join(prefix_, path));
}

} // namespace engine
