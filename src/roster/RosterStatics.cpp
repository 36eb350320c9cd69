#include "roster/RosterStatics.hpp"

#include "roster/PlayerSelectionListner.hpp"
#include "roster/pointerHandler.hpp"

namespace game {

void resetRosterStatics() {
    PlayerSelectionListner::share = {};
    pointerHandler::upArrow = false;
    pointerHandler::downArrow = false;
}

} // namespace game
