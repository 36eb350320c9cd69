#pragma once
// The cross-promotion button that several menus carry: it opens the store page of the game the
// music player's promotion order points at, and tells the analytics front which screen sent the
// player there.
#include <string>
#include <string_view>

namespace game {

// `who` names the handler in the log; `source` is the screen's word for the analytics front.
void openPromotedGame(std::string_view who, const std::string& source);

} // namespace game
