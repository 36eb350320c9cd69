#include "platform/engine/Settings.hpp"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>
#include <system_error>
#include <utility>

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

// An array index, or nothing when the segment is not all digits.
std::optional<std::size_t> arrayIndex(std::string_view segment) {
    std::size_t index = 0;
    const auto [end, error] = std::from_chars(segment.data(), segment.data() + segment.size(), index);
    if (error != std::errc() || end != segment.data() + segment.size()) return std::nullopt;
    return index;
}

} // namespace

Settings::Settings(json root, fs::path source) : root_(std::move(root)), source_(std::move(source)) {}

Settings Settings::load(const fs::path& file) {
    std::error_code error;
    if (!fs::exists(file, error)) throw SettingsError(file.string() + ": settings file not found");
    if (fs::is_directory(file, error)) throw SettingsError(file.string() + ": is a folder, not a settings file");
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
    if (!root.is_object()) throw SettingsError(sourceName + ": the top level must be an object, not " + describe(root));
    return Settings(std::move(root), fs::path(std::move(sourceName)));
}

void Settings::fail(std::string_view path, const std::string& problem) const {
    throw SettingsError(source_.string() + ": field '" + std::string(path) + "' " + problem);
}

const json* Settings::find(std::string_view path) const {
    const json* node = &root_;
    if (path.empty()) return node;
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = path.find('.', start);
        const std::string_view segment = path.substr(start, dot == std::string_view::npos ? path.npos : dot - start);
        if (segment.empty()) fail(path, "is not a valid field path (empty segment)");
        if (node->is_object()) {
            const auto it = node->find(segment);
            if (it == node->end()) return nullptr;
            node = &*it;
        } else if (const auto index = arrayIndex(segment); node->is_array() && index) {
            if (*index >= node->size()) return nullptr;
            node = &(*node)[*index];
        } else {
            return nullptr;
        }
        if (dot == std::string_view::npos) return node;
        start = dot + 1;
    }
}

bool Settings::has(std::string_view path) const { return find(path) != nullptr; }

const json& Settings::node(std::string_view path) const {
    const json* value = find(path);
    if (!value) fail(path, "is missing");
    return *value;
}

const std::string& Settings::text(std::string_view path) const {
    const json& value = node(path);
    if (!value.is_string()) fail(path, std::string("must be text, not ") + describe(value));
    return value.get_ref<const std::string&>();
}

std::int64_t Settings::integer(std::string_view path) const {
    const json& value = node(path);
    if (value.is_number_unsigned() && value.get<std::uint64_t>() > std::uint64_t(std::numeric_limits<std::int64_t>::max()))
        fail(path, "is too large for an integer");
    if (!value.is_number_integer()) fail(path, std::string("must be an integer, not ") + describe(value));
    return value.get<std::int64_t>();
}

double Settings::number(std::string_view path) const {
    const json& value = node(path);
    if (!value.is_number()) fail(path, std::string("must be a number, not ") + describe(value));
    return value.get<double>();
}

bool Settings::flag(std::string_view path) const {
    const json& value = node(path);
    if (!value.is_boolean()) fail(path, std::string("must be true or false, not ") + describe(value));
    return value.get<bool>();
}

std::string Settings::textOr(std::string_view path, std::string fallback) const {
    return has(path) ? text(path) : fallback;
}

double Settings::numberOr(std::string_view path, double fallback) const { return has(path) ? number(path) : fallback; }

std::int64_t Settings::integerOr(std::string_view path, std::int64_t fallback) const {
    return has(path) ? integer(path) : fallback;
}

bool Settings::flagOr(std::string_view path, bool fallback) const { return has(path) ? flag(path) : fallback; }

} // namespace engine
