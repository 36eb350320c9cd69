/*
 * Writes and reads numbers and dates in a culture's notation. A Culture is plain data, which
 * named() fills from a table. Numbers are built and parsed with '.' as the decimal point and
 * translated at the edge, while dates go through tokens(), shared by format and parseDateTime so
 * that both split a pattern alike. Text that does not parse gives an empty optional, not an
 * exception.
 */
#include "platform/engine/Culture.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <vector>

namespace engine {

const Culture& Culture::invariant() {
    // Built once, on first use, from the member defaults in the header; changing those changes the
    // invariant culture.
    static const Culture c;
    return c;
}

Culture Culture::named(std::string_view name) {
    struct Row {
        const char* name;
        char dec, group;
        const char* date;
        const char* time;
    };
    static const Row rows[] = {
        {"en-US", '.', ',', "M/d/yyyy", "h:mm:ss tt"}, {"en-GB", '.', ',', "dd/MM/yyyy", "HH:mm:ss"},
        {"de-DE", ',', '.', "dd.MM.yyyy", "HH:mm:ss"},  {"fr-FR", ',', ' ', "dd/MM/yyyy", "HH:mm:ss"},
        {"es-ES", ',', '.', "dd/MM/yyyy", "H:mm:ss"},   {"pt-BR", ',', '.', "dd/MM/yyyy", "HH:mm:ss"},
        {"ru-RU", ',', ' ', "dd.MM.yyyy", "H:mm:ss"},   {"tr-TR", ',', '.', "d.MM.yyyy", "HH:mm:ss"},
        {"hi-IN", '.', ',', "dd-MM-yyyy", "HH:mm:ss"},
    };
    // The first row is the fallback, so en-US must stay on top.
    const Row* pick = &rows[0];
    for (const auto& r : rows)
        if (name == r.name) pick = &r;
    Culture c;
    c.name = std::string(name);
    c.decimalSeparator = pick->dec;
    c.groupSeparator = pick->group;
    c.datePattern = pick->date;
    c.timePattern = pick->time;
    return c;
}

std::string Culture::formatNumber(double value, int decimals) const {
    std::string s;
    if (decimals < 0) {
        char buf[64];
        // Narrowing to float keeps the text short: 0.1f prints as "0.1", but widened to double it
        // would print as 0.10000000149011612.
        auto [p, ec] = std::to_chars(buf, buf + sizeof buf, static_cast<float>(value));
        s.assign(buf, p);
    } else {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.*f", decimals, value);
        s = buf;
    }
    for (char& c : s)
        if (c == '.') c = decimalSeparator;
    return s;
}

std::optional<double> Culture::parseNumber(std::string_view text) const {
    std::string s;
    for (char c : text) {
        if (c == ' ' && s.empty()) continue;
        // Group separators are dropped wherever they stand, so "1.234,5" in de-DE becomes 1234.5.
        // This comes before the '.' test below, which would otherwise refuse the German grouping
        // dot; in fr-FR, where the group sign is a blank, "4.99" is refused.
        if (c == groupSeparator && groupSeparator != decimalSeparator) continue;
        if (c == decimalSeparator) s += '.';
        else if (c == '.') return std::nullopt;  // another culture's decimal point
        else s += c;
    }
    while (!s.empty() && s.back() == ' ') s.pop_back();
    // from_chars takes a leading minus but not a plus.
    if (!s.empty() && s.front() == '+') s.erase(0, 1);
    double v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The whole text has to be used up, so "12x" fails. from_chars also accepts "inf" and "nan",
    // which the finite test turns away.
    if (s.empty() || ec != std::errc() || p != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

namespace {
// Splits a pattern into runs of one letter ("dd", "MM", "yyyy", "tt") and literal characters.
std::vector<std::string> tokens(std::string_view pattern) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < pattern.size();) {
        const char c = pattern[i];
        std::size_t j = i;
        // "dd.MM" splits into "dd", "." and "MM"; a character outside these letters is a token of
        // its own.
        if (std::string_view("dMyHhmst").find(c) != std::string_view::npos)
            while (j < pattern.size() && pattern[j] == c) ++j;
        else
            j = i + 1;
        out.emplace_back(pattern.substr(i, j - i));
        i = j;
    }
    return out;
}

// width is a minimum: 7 at width 2 gives "07", and longer numbers are not cut.
std::string pad(int v, int width) {
    std::string s = std::to_string(v);
    while (static_cast<int>(s.size()) < width) s.insert(s.begin(), '0');
    return s;
}
} // namespace

std::string Culture::format(const CalendarTime& t, std::string_view pattern) const {
    std::string out;
    // Hours 0 and 12 both show as 12, and 13 shows as 1.
    const int h12 = t.hour % 12 == 0 ? 12 : t.hour % 12;
    for (const auto& tok : tokens(pattern)) {
        if (tok == "d") out += std::to_string(t.day);
        else if (tok == "dd") out += pad(t.day, 2);
        else if (tok == "M") out += std::to_string(t.month);
        else if (tok == "MM") out += pad(t.month, 2);
        else if (tok == "yyyy") out += pad(t.year, 4);
        else if (tok == "H") out += std::to_string(t.hour);
        else if (tok == "HH") out += pad(t.hour, 2);
        else if (tok == "h") out += std::to_string(h12);
        else if (tok == "hh") out += pad(h12, 2);
        else if (tok == "mm") out += pad(t.minute, 2);
        else if (tok == "ss") out += pad(t.second, 2);
        else if (tok == "tt") out += t.hour < 12 ? am : pm;
        else out += tok;
    }
    return out;
}

std::string Culture::formatDateTime(const CalendarTime& t) const {
    // The single blank must match the pattern parseDateTime tries first, or this text would not
    // read back.
    return format(t, datePattern + " " + timePattern);
}

std::string Culture::formatDate(const CalendarTime& t) const { return format(t, datePattern); }

std::optional<CalendarTime> Culture::parseDateTime(std::string_view text) const {
    auto parseWith = [&](std::string_view pattern) -> std::optional<CalendarTime> {
        // Each attempt has its own fields and position, so a failed one leaves nothing behind for
        // the next.
        CalendarTime t;
        int hour12 = -1;
        bool pmSeen = false, ampm = false;
        std::size_t at = 0;
        // Takes one to maxDigits digits, so "5.3.2024" also fits "dd.MM.yyyy". At most four digits
        // are read, which cannot overflow an int.
        auto number = [&](std::size_t maxDigits, int& into) {
            std::size_t n = 0;
            int v = 0;
            while (at < text.size() && n < maxDigits && text[at] >= '0' && text[at] <= '9') {
                v = v * 10 + (text[at] - '0');
                ++at;
                ++n;
            }
            into = v;
            return n > 0;
        };
        for (const auto& tok : tokens(pattern)) {
            bool ok = true;
            if (tok == "d" || tok == "dd") ok = number(2, t.day);
            else if (tok == "M" || tok == "MM") ok = number(2, t.month);
            else if (tok == "yyyy") ok = number(4, t.year);
            else if (tok == "H" || tok == "HH") ok = number(2, t.hour);
            else if (tok == "h" || tok == "hh") ok = number(2, hour12);
            else if (tok == "mm") ok = number(2, t.minute);
            else if (tok == "ss") ok = number(2, t.second);
            else if (tok == "tt") {
                ampm = true;
                if (text.substr(at, am.size()) == am) at += am.size();
                else if (text.substr(at, pm.size()) == pm) {
                    at += pm.size();
                    pmSeen = true;
                } else ok = false;
            } else {
                ok = text.substr(at, tok.size()) == tok;
                // On a mismatch this may pass the end of the text, where substr would throw, but
                // the return below comes before at is used again.
                at += tok.size();
            }
            if (!ok) return std::nullopt;
        }
        if (at != text.size()) return std::nullopt;
        // 12 AM becomes 0, 12 PM 12 and 3 PM 15. A negative hour12 means the pattern had no
        // 12-hour field, and t.hour stands as read.
        if (hour12 >= 0) t.hour = (hour12 % 12) + (ampm && pmSeen ? 12 : 0);
        // The tokens check only digits and literals; this refuses dates such as February 30.
        if (!t.valid()) return std::nullopt;
        return t;
    };
    // A text with the date alone fails the first pattern at the blank, then parses with the
    // second, its time left at 00:00:00.
    if (auto t = parseWith(datePattern + " " + timePattern)) return t;
    return parseWith(datePattern);
}

} // namespace engine
