#pragma once
// Splits a driver command line into words. A word is a run of non-blank characters, or a double-quoted
// text where \" and \\ stand for themselves, so keys with blanks ("initialMaximumLevelPlayed ")
// and object names with blanks ("Fight Bridge(Clone)") can be written.
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace app {

class ScriptSyntaxError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Throws ScriptSyntaxError on an unclosed quote.
std::vector<std::string> splitWords(std::string_view line);
// True for blank lines and "#" comments.
bool isCommentOrBlank(std::string_view line);
// Why a command line cannot be run: a NUL or another control byte (tab and a carriage return are
// blanks), which a script never means and which would cut or garble the command. Empty when fine.
std::string controlByteProblem(std::string_view line);
// The text with backslashes and control bytes written as escapes (\\, \n, \t, \r, \x1e ...), so a
// value prints on one line and reads back unambiguously.
std::string escapeControlBytes(std::string_view text);

} // namespace app
