/*
 * Reads a value's text as a number or a truth value, falling back to 0 or false when it does not
 * fit.
 */
#include "platform/sdk/RemoteValue.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <string_view>

#include "platform/engine/Log.hpp"

namespace sdk {

double RemoteValue::asDouble() const {
    if (!text_.empty()) {
        errno = 0;
        char* end = nullptr;
        const double value = std::strtod(text_.c_str(), &end);
        // The whole text must be consumed and in range: "12abc" stops early and "1e999" sets
        // errno, so both give 0.
        if (end == text_.c_str() + text_.size() && errno == 0) return value;
    }
    // Static marks a key nobody defined, which is not worth a warning.
    if (source_ != ValueSource::Static) engine::Log::warning("remote config: a value is not a number: '" + text_ + "'");
    return 0;
}

bool RemoteValue::asBool() const {
    static constexpr std::array<std::string_view, 4> kTrue{"true", "1", "yes", "on"};
    static constexpr std::array<std::string_view, 5> kFalse{"false", "0", "no", "off", ""};
    std::string lower = text_;
    // Taking unsigned char matters: tolower is undefined for negative char values.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    if (std::find(kTrue.begin(), kTrue.end(), lower) != kTrue.end()) return true;
    if (std::find(kFalse.begin(), kFalse.end(), lower) == kFalse.end())
        engine::Log::warning("remote config: a value is not true or false: '" + text_ + "'");
    return false;
}

} // namespace sdk
