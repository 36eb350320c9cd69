#include "roster/RosterStatics.hpp"

#include "roster/ComboCardListener.hpp"
#include "roster/GlovesMenuListener.hpp"
#include "roster/PlayerMenuListener.hpp"
#include "roster/PlayerPopUpListener.hpp"
#include "roster/PlayerSelectionListner.hpp"
#include "roster/UserProfileData.hpp"
#include "roster/WatchAddAlertDialogEditePlayer.hpp"
#include "roster/pointerHandler.hpp"
#include "state/StartValues.hpp"

namespace game {

namespace {

const StartValues kStart{
    // player selection
    PlayerSelectionListner::share,
    pointerHandler::upArrow,
    pointerHandler::downArrow,
    // the profile screen and its unlock dialog
    UserProfileData::Share,
    WatchAddAlertDialogEditePlayer::Share,
    // the player menu
    PlayerMenuListener::Share,
    PlayerMenuListener::backfromLevels,
    // the gloves shop
    GlovesMenuListener::Share,
    // the combo cards and the new-fighter popup
    ComboCardListener::Share,
    PlayerPopUpListener::Share,
};

} // namespace

void resetRosterStatics() { kStart.restore(); }

} // namespace game
