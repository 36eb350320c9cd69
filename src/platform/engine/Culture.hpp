#pragma once
// Culture: how the phone's language writes numbers and dates ("4,99" in German, "4.99" in English).
// Text the game shows or the phone's platform reads uses the device's culture; values the engine
// stores and settings use the invariant culture, so a phone switching language reads them back.
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/CalendarTime.hpp"

namespace engine {

struct Culture {
    std::string name = "";          // "" is the invariant culture
    char decimalSeparator = '.';
    char groupSeparator = ',';
    // Date and time patterns with d, dd, M, MM, yyyy, H, HH, h, hh, mm, ss, tt.
    std::string datePattern = "MM/dd/yyyy";
    std::string timePattern = "HH:mm:ss";
    std::string am = "AM", pm = "PM";

    static const Culture& invariant();
    // "en-US", "en-GB", "de-DE", "fr-FR", "es-ES", "pt-BR", "ru-RU", "tr-TR", "hi-IN"; others
    // fall back to en-US with their name kept.
    static Culture named(std::string_view name);

    // decimals < 0: the shortest text that reads back to the same float; no group separators.
    std::string formatNumber(double value, int decimals = -1) const;
    std::optional<double> parseNumber(std::string_view text) const;
    // The culture's default date-and-time text: date pattern, a blank, time pattern.
    std::string formatDateTime(const CalendarTime& t) const;
    std::string formatDate(const CalendarTime& t) const;
    std::optional<CalendarTime> parseDateTime(std::string_view text) const;

private:
    std::string format(const CalendarTime& t, std::string_view pattern) const;
};

} // namespace engine
