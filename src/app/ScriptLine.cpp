/*
 * Handles the text of script lines on both sides of a command: it tells whether a line holds a
 * command, finds bytes that rule it out, cuts it into words, and escapes text for printing. The
 * functions share no state. The script runner calls them in that order, so splitWords there sees
 * only lines with at least one word.
 */
#include "app/ScriptLine.hpp"

namespace app {

std::vector<std::string> splitWords(std::string_view line) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        // Blanks at the end of the line lead here; without the check they would add an empty last
        // word.
        if (i >= line.size()) break;
        std::string word;
        // A quote counts only at the start of a word: a"b stays one word as written, while "a"b
        // gives the two words a and b.
        if (line[i] == '"') {
            ++i;
            bool closed = false;
            while (i < line.size()) {
                const char c = line[i++];
                // A backslash before any other character is kept, so "a\n" yields a, a backslash
                // and n.
                if (c == '\\' && i < line.size() && (line[i] == '"' || line[i] == '\\')) {
                    word += line[i++];
                } else if (c == '"') {
                    closed = true;
                    break;
                } else {
                    word += c;
                }
            }
            if (!closed) throw ScriptSyntaxError("unclosed quote");
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') word += line[i++];
        }
        words.push_back(std::move(word));
    }
    return words;
}

namespace {

// Takes an unsigned char because bytes from 0x80 up, as in UTF-8 text, could be negative as plain
// char and pass for control bytes.
bool isControl(unsigned char c) { return c < 0x20 || c == 0x7f; }

std::string hexByte(unsigned char c) {
    constexpr const char* kDigits = "0123456789abcdef";
    return {'\\', 'x', kDigits[c >> 4], kDigits[c & 0xf]};
}

} // namespace

std::string controlByteProblem(std::string_view line) {
    for (std::size_t i = 0; i < line.size(); ++i) {
        const auto c = static_cast<unsigned char>(line[i]);
        if (isControl(c) && c != '\t' && c != '\r')
            return "the command holds the control byte " + hexByte(c) + " at column " + std::to_string(i + 1);
    }
    return {};
}

// Doubling the backslash keeps a typed \n, printed as \\n, apart from a real newline, printed as
// \n.
std::string escapeControlBytes(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == '\\') out += "\\\\";
        else if (c == '\n') out += "\\n";
        else if (c == '\r') out += "\\r";
        else if (c == '\t') out += "\\t";
        else if (isControl(c)) out += hexByte(c);
        else out += ch;
    }
    return out;
}

bool isCommentOrBlank(std::string_view line) {
    for (char c : line) {
        if (c == ' ' || c == '\t' || c == '\r') continue;
        return c == '#';
    }
    return true;
}

} // namespace app
