#include "menus/VersusMenuListener.hpp"

namespace game {

void VersusMenuListener::onWake() { share = selfAs<VersusMenuListener>(); }

} // namespace game
