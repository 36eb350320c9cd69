/*
 * Formats the strings and numbers that widgets put in their dump lines.
 */
#include "platform/engine/ui/UiText.hpp"

#include <charconv>

namespace engine::ui_text {

std::string quoted(std::string_view key, std::string_view value) {
    std::string out(key);
    out += "=\"";
    for (char c : value) {
        if (c == '\n') {
            out += "\\n";
            continue;
        }
        // A value of a"b comes out as a\"b.
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

std::string number(float v) {
    char buf[32];
    // Without a precision, to_chars writes the shortest text that reads back as the same float,
    // whatever the locale, and that fits the buffer.
    auto [p, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, p);
}

} // namespace engine::ui_text
