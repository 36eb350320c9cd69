#include "menus/MainMenuListener.hpp"

namespace game {

void MainMenuListener::onWake() { Share = selfAs<MainMenuListener>(); }

} // namespace game
