#include "menus/AlertDialogManager.hpp"

namespace game {

void AlertDialogManager::onWake() { Share = selfAs<AlertDialogManager>(); }

} // namespace game
