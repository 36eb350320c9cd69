/*
 * Keeps one copy of the menus' static values as they stood at program start and writes them back
 * on request, so that a game started later in the same process does not meet the last one's open
 * screens or dialog texts. The copy is a constant of this unit, built before a game can run. The
 * confirm event of the alert dialog has no entry in the list and is emptied by hand.
 */
#include "menus/MenusStatics.hpp"

#include "menus/AlertDialogManager.hpp"
#include "menus/BridgeMapListener.hpp"
#include "menus/CoinCollectFx.hpp"
#include "menus/CoinsAlertDialog.hpp"
#include "menus/DefaultLevelsMenu.hpp"
#include "menus/DefaultVersusModeAfterBattleScreen.hpp"
#include "menus/EpisodeMenuSelection.hpp"
#include "menus/HeaderMenuListener.hpp"
#include "menus/HighscoreMenuListener.hpp"
#include "menus/KnockoutSummaryManager.hpp"
#include "menus/LevelPathMap.hpp"
#include "menus/MainMenuListener.hpp"
#include "menus/MapLevelNumber.hpp"
#include "menus/MenuManager.hpp"
#include "menus/ModeSelectionMenuListener.hpp"
#include "menus/PointNextLevel.hpp"
#include "menus/RewardCalendarWindow.hpp"
#include "menus/SpinningWheelController.hpp"
#include "menus/VersusMenuListener.hpp"
#include "platform/engine/LevelsMap.hpp"
#include "state/StartValues.hpp"

namespace game {

namespace {

// A static added to a menu class has to be listed here as well, or the reset leaves it as the last
// game set it.
const StartValues kStart{
    HeaderMenuListener::Share,
    HeaderMenuListener::reportedStrayFighter,
    VersusMenuListener::share,
    VersusMenuListener::backFromVersusMenu,
    CoinCollectFx::share,
    CoinCollectFx::share1,
    MainMenuListener::Share,
    MenuManager::state,
    MenuManager::subState,
    ModeSelectionMenuListener::share,
    ModeSelectionMenuListener::unlockMode,
    SpinningWheelController::instance,
    RewardCalendarWindow::share,
    AlertDialogManager::Share,
    AlertDialogManager::descriptionText,
    AlertDialogManager::Video,
    AlertDialogManager::coinAdded,
    AlertDialogManager::isKnockoutClick,
    AlertDialogManager::isArcadeClick,
    AlertDialogManager::enableCloseButton,
    AlertDialogManager::shouldShowCoinWidget,
    CoinsAlertDialog::requiredCoins,
    // the after-battle road
    DefaultVersusModeAfterBattleScreen::randomCoins,
    DefaultVersusModeAfterBattleScreen::share,
    KnockoutSummaryManager::descriptionText,
    HighscoreMenuListener::Share,
    // the belt menu
    EpisodeMenuSelection::share,
    // the level list
    DefaultLevelsMenu::Share,
    DefaultLevelsMenu::isMaplevel,
    // the level map
    BridgeMapListener::share,
    PointNextLevel::Share,
    MapLevelNumber::currentLevelNum,
    LevelPathMap::randomPromo,
    engine::LevelsMap::instance,
};

} // namespace

void resetMenusStatics() {
    kStart.restore();
    // Handlers still hanging on the confirm event would belong to dialogs of the last game.
    AlertDialogManager::AlertDialogConfirmButtonClicked.clear();
}

} // namespace game
