#pragma once
// Small helpers for the dump lines of widgets.
#include <string>
#include <string_view>

namespace engine::ui_text {

// "name="value"" with quotes and backslashes escaped and new lines shown as \n.
std::string quoted(std::string_view key, std::string_view value);
std::string number(float v);

} // namespace engine::ui_text
