/*
 * Turns ad enum values into text by using the value as a table index, with a fallback past the
 * table's end.
 */
#include "platform/sdk/AdTypes.hpp"

#include <array>

namespace sdk {

std::string_view reasonName(AdFailureReason reason) {
    // Follows the declaration order of AdFailureReason: NotReady is 4 and gives "not ready".
    static constexpr std::array<std::string_view, 8> kNames{
        "no fill", "network error", "invalid request", "not initialised",
        "not ready", "already used", "already showing", "internal error"};
    const auto index = static_cast<std::size_t>(reason);
    return index < kNames.size() ? kNames[index] : "unknown";
}

std::string_view precisionName(AdValuePrecision precision) {
    static constexpr std::array<std::string_view, 4> kNames{"UNKNOWN", "ESTIMATED", "PUBLISHER_PROVIDED", "PRECISE"};
    const auto index = static_cast<std::size_t>(precision);
    return index < kNames.size() ? kNames[index] : "UNKNOWN";
}

} // namespace sdk
